#include "platform/render/RenderTypes.h"

#include "platform/data/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"

namespace shamble {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Add<Camera>("Camera")
      .Enum("projection", &Camera::projection,
            {{"Perspective", Projection::Perspective}, {"Orthographic", Projection::Orthographic}})
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("viewportPosition", &Camera::viewportPosition)
      .Field("viewportSize", &Camera::viewportSize)
      .Field("depth", &Camera::depth)
      .Field("clear", &Camera::clear)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("isMain", &Camera::isMain);
  registry.Add<Sprite>("Sprite")
      .Field("sprite", &Sprite::sprite)
      .Field("color", &Sprite::color)
      .Field("sortingOrder", &Sprite::sortingOrder);
  registry.Add<TextMesh>("TextMesh")
      .Field("text", &TextMesh::text)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("color", &TextMesh::color)
      .Enum("anchor", &TextMesh::anchor,
            {{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}})
      .Field("font", &TextMesh::font)
      .Field("sortingOrder", &TextMesh::sortingOrder);
}

}  // namespace shamble
