#!/usr/bin/env python3
"""Writes the help panel and the menu's link button as templates, their texts in every language,
and the scene "UiTest" that shows them working.

    data/templates/HowToPlay.json        the "How to play" panel: its own canvas, the button that
                                         opens it, six pages (touch, keys and mouse, gamepad,
                                         pick-ups, cards and doors, turret and mines)
    data/templates/CommunityButton.json  the "Community" button: its own canvas, OpenUrlOnClick
    data/templates/FrameTimeOverlay.json the frame-time overlay that the 1 key shows and hides
    data/scenes/UiTest.json              the three, a bobbing Play button and a scaled heading

Each template is a root object with a canvas, so it goes into a scene as a root object as it
is (its references start with its own name). The texts live in the string table "HowToPlay";
`--po` prints the table's messages for one language, for data/locale/<code>.po.

    tools/ui-templates.py                (from the project's root; rewrites the four files)
    tools/ui-templates.py --po de        (prints the German block)
"""
import json
import re
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = "HowToPlay"

# The colours of the start screen and the HUD.
TITLE = "#E8DCC0"
TEXT = "#C8C8C8"
BLUE = "#3A6EA5"
DARK = "#2C3440"
WINDOW = "#1B1F27F2"
EDGE = "#E8DCC0A0"

LANGUAGES = ["en", "de", "es", "fr", "pt_BR", "ru"]

# key -> (comment, {language: text})
TEXTS = {}


def text(key, comment, **by_language):
    assert set(by_language) == set(LANGUAGES), key
    # French keeps a space before these marks, and the line must not break there.
    by_language["fr"] = re.sub(r" ([!?:;])", "\u00a0\\1", by_language["fr"])
    TEXTS[key] = (comment, by_language)
    return key


text("open", "Caption of the main menu's button that opens the help panel.",
     en="How to play", de="Anleitung", es="Cómo jugar", fr="Comment jouer", pt_BR="Como jogar",
     ru="Как играть")
text("title", "Title of the help panel.",
     en="How to play", de="Spielanleitung", es="Cómo jugar", fr="Comment jouer", pt_BR="Como jogar",
     ru="Как играть")
text("community", "Caption of the main menu's button that opens the community forum.",
     en="Community", de="Community", es="Comunidad", fr="Forum", pt_BR="Comunidade", ru="Сообщество")

# The pages: a heading and rows of (icon, key, texts).
PAGES = [
    ("touch", "Touch controls",
     dict(de="Touch-Steuerung", es="Controles táctiles", fr="Commandes tactiles", pt_BR="Controles por toque",
          ru="Сенсорное управление"),
     [("hud_joystick", "Drag the joystick at the lower left to walk.",
       dict(de="Ziehe den Joystick unten links, um zu gehen.",
            es="Arrastra el joystick de abajo a la izquierda para caminar.",
            fr="Fais glisser le joystick en bas à gauche pour marcher.",
            pt_BR="Arraste o joystick no canto inferior esquerdo para andar.",
            ru="Тяни джойстик слева внизу, чтобы идти.")),
      ("hud_fire", "Hold FIRE at the lower right to shoot: the gun aims at the nearest enemy that no wall hides.",
       dict(de="Halte FEUER unten rechts zum Schießen: Die Waffe zielt auf den nächsten Gegner, den keine Wand verdeckt.",
            es="Mantén FUEGO abajo a la derecha para disparar: el arma apunta al enemigo visible más cercano.",
            fr="Maintiens FEU en bas à droite pour tirer : l'arme vise l'ennemi le plus proche qu'aucun mur ne cache.",
            pt_BR="Segure FOGO no canto inferior direito para atirar: a arma mira no inimigo mais próximo que nenhuma parede esconde.",
            ru="Держи кнопку ОГОНЬ справа внизу, чтобы стрелять: оружие целится в ближайшего врага, которого не скрывает стена.")),
      ("hud_reload", "RELOAD, above FIRE, fills the magazine.",
       dict(de="NACHLADEN über FEUER füllt das Magazin.", es="RECARGAR, encima de FUEGO, llena el cargador.",
            fr="RECHARGER, au-dessus de FEU, remplit le chargeur.", pt_BR="RECARREGAR, acima de FOGO, enche o carregador.",
            ru="Кнопка ПЕРЕЗАРЯДКА над кнопкой ОГОНЬ наполняет магазин.")),
      ("hud_zoom_in", "+ and - at the upper left bring the camera closer or farther.",
       dict(de="+ und - oben links holen die Kamera näher oder weiter weg.",
            es="+ y - arriba a la izquierda acercan o alejan la cámara.",
            fr="+ et - en haut à gauche rapprochent ou éloignent la caméra.",
            pt_BR="+ e - no canto superior esquerdo aproximam ou afastam a câmera.",
            ru="+ и - слева вверху приближают или отдаляют камеру."))]),
    ("keys", "Keyboard and mouse",
     dict(de="Tastatur und Maus", es="Teclado y ratón", fr="Clavier et souris", pt_BR="Teclado e mouse",
          ru="Клавиатура и мышь"),
     [("move_arrow", "W A S D walk; the mouse aims, with a laser sight.",
       dict(de="W A S D zum Gehen; die Maus zielt, mit Laservisier.",
            es="W A S D para caminar; el ratón apunta, con mira láser.",
            fr="W A S D pour marcher ; la souris vise, avec un viseur laser.",
            pt_BR="W A S D para andar; o mouse mira, com mira laser.",
            ru="W A S D — ходьба; мышь целится лазерным прицелом.")),
      ("hud_fire", "The left button, Space or P fires; R reloads.",
       dict(de="Linke Maustaste, Leertaste oder P feuert; R lädt nach.",
            es="El botón izquierdo, Espacio o P dispara; R recarga.",
            fr="Le bouton gauche, Espace ou P tire ; R recharge.",
            pt_BR="O botão esquerdo, Espaço ou P atira; R recarrega.",
            ru="Левая кнопка, Пробел или P — выстрел; R — перезарядка.")),
      ("hud_turret", "E places your turret, Q lays a mine.",
       dict(de="E stellt dein Geschütz auf, Q legt eine Mine.", es="E coloca tu torreta, Q pone una mina.",
            fr="E pose ta tourelle, Q pose une mine.", pt_BR="E coloca sua torreta, Q planta uma mina.",
            ru="E ставит турель, Q — мину.")),
      ("hud_zoom_in", "The wheel zooms, C hides the HUD, Escape goes back to the menu.",
       dict(de="Das Mausrad zoomt, C blendet das HUD aus, Escape führt zurück ins Menü.",
            es="La rueda hace zoom, C oculta el HUD, Escape vuelve al menú.",
            fr="La molette zoome, C masque l'interface, Échap revient au menu.",
            pt_BR="A roda dá zoom, C esconde o HUD, Esc volta ao menu.",
            ru="Колесо — масштаб, C скрывает интерфейс, Escape — назад в меню."))]),
    ("gamepad", "Gamepad",
     dict(de="Gamepad", es="Mando", fr="Manette", pt_BR="Controle", ru="Геймпад"),
     [("hud_joystick", "The left stick walks; aiming is automatic.",
       dict(de="Mit dem linken Stick gehst du; gezielt wird automatisch.",
            es="Con el stick izquierdo caminas; se apunta solo.",
            fr="Le stick gauche fait marcher ; la visée est automatique.",
            pt_BR="Com o analógico esquerdo você anda; a mira é automática.",
            ru="Левый стик — ходьба; прицел наводится сам.")),
      ("hud_fire", "A or the right trigger fires; X reloads.",
       dict(de="A oder der rechte Trigger feuert; X lädt nach.", es="A o el gatillo derecho dispara; X recarga.",
            fr="A ou la gâchette droite tire ; X recharge.", pt_BR="A ou o gatilho direito atira; X recarrega.",
            ru="A или правый курок — выстрел; X — перезарядка.")),
      ("hud_turret", "Y places your turret, B lays a mine.",
       dict(de="Y stellt dein Geschütz auf, B legt eine Mine.", es="Y coloca tu torreta, B pone una mina.",
            fr="Y pose ta tourelle, B pose une mine.", pt_BR="Y coloca sua torreta, B planta uma mina.",
            ru="Y ставит турель, B — мину.")),
      ("hud_zoom_out", "The shoulder buttons zoom.",
       dict(de="Die Schultertasten zoomen.", es="Los botones superiores hacen zoom.",
            fr="Les gâchettes hautes (LB/RB) zooment.", pt_BR="Os botões de ombro dão zoom.",
            ru="Плечевые кнопки меняют масштаб."))]),
    ("pickups", "Pick-ups",
     dict(de="Fundstücke", es="Objetos", fr="Bonus", pt_BR="Itens", ru="Находки"),
     [("pickup_hp", "Health heals you, up to your full health.",
       dict(de="Gesundheit heilt dich, bis zur vollen Gesundheit.", es="La salud te cura, hasta tu salud completa.",
            fr="La santé te soigne, jusqu'à ta santé maximale.", pt_BR="A vida cura você até a vida cheia.",
            ru="Аптечка лечит до полного здоровья.")),
      ("pickup_ammo", "Ammunition refills a quarter of your reserve.",
       dict(de="Munition füllt ein Viertel deines Vorrats auf.", es="La munición rellena un cuarto de tu reserva.",
            fr="Les munitions remplissent un quart de ta réserve.", pt_BR="A munição repõe um quarto da sua reserva.",
            ru="Патроны пополняют четверть запаса.")),
      ("pickup_money", "Money adds to your savings: the shop's guns need enough of it.",
       dict(de="Geld kommt zu deinem Ersparten: Für die Waffen im Laden brauchst du genug davon.",
            es="El dinero se suma a tus ahorros: lo necesitas para las armas de la tienda.",
            fr="L'argent s'ajoute à tes économies : les armes de la boutique en demandent assez.",
            pt_BR="O dinheiro vai para suas economias: você precisa dele para as armas da loja.",
            ru="Деньги копятся: на оружие из оружейной их должно хватать.")),
      ("box_hp", "Supply boxes stay where they are: come back to them when you need more.",
       dict(de="Vorratskisten bleiben stehen: Komm zurück, wenn du mehr brauchst.",
            es="Las cajas de suministros se quedan: vuelve a ellas cuando necesites más.",
            fr="Les caisses de ravitaillement restent en place : reviens-y quand il t'en faut plus.",
            pt_BR="As caixas de suprimentos ficam no lugar: volte a elas quando precisar de mais.",
            ru="Ящики с припасами остаются на месте: возвращайся к ним, когда нужно."))]),
    ("doors", "Cards and doors",
     dict(de="Karten und Türen", es="Tarjetas y puertas", fr="Cartes et portes", pt_BR="Cartões e portas",
          ru="Пропуска и двери"),
     [("pass_blue", "Pass cards are red, blue or green; you carry them until the level ends.",
       dict(de="Zugangskarten sind rot, blau oder grün; du trägst sie bis zum Ende des Levels.",
            es="Las tarjetas de acceso son rojas, azules o verdes; las llevas hasta el final del nivel.",
            fr="Les cartes d'accès sont rouges, bleues ou vertes ; tu les gardes jusqu'à la fin du niveau.",
            pt_BR="Os cartões de acesso são vermelhos, azuis ou verdes; você os leva até o fim do nível.",
            ru="Пропуска бывают красные, синие и зелёные; они с тобой до конца уровня.")),
      ("door_card", "A door opens when you come near with the card of its color.",
       dict(de="Eine Tür öffnet sich, wenn du mit der Karte ihrer Farbe näherkommst.",
            es="Una puerta se abre al acercarte con la tarjeta de su color.",
            fr="Une porte s'ouvre quand tu approches avec la carte de sa couleur.",
            pt_BR="Uma porta se abre quando você chega perto com o cartão da cor dela.",
            ru="Дверь открывается, если подойти с пропуском её цвета.")),
      ("trigger_pad", "Plates on the floor set something off: be ready.",
       dict(de="Platten am Boden lösen etwas aus: Sei bereit.", es="Las placas del suelo activan algo: prepárate.",
            fr="Les dalles au sol déclenchent quelque chose : sois prêt.",
            pt_BR="Placas no chão disparam algo: esteja pronto.", ru="Плиты на полу что-то запускают: будь готов.")),
      ("exit_pad", "The exit opens once every enemy of the level is dead.",
       dict(de="Der Ausgang öffnet sich, sobald alle Gegner des Levels tot sind.",
            es="La salida se abre cuando han muerto todos los enemigos del nivel.",
            fr="La sortie s'ouvre quand tous les ennemis du niveau sont morts.",
            pt_BR="A saída se abre quando todos os inimigos do nível estiverem mortos.",
            ru="Выход откроется, когда все враги уровня будут мертвы."))]),
    ("devices", "Turret and mines",
     dict(de="Geschütz und Minen", es="Torreta y minas", fr="Tourelle et mines", pt_BR="Torreta e minas",
          ru="Турель и мины"),
     [("hud_turret", "Your turret shoots the nearest enemy it sees until its ammunition is gone.",
       dict(de="Dein Geschütz schießt auf den nächsten Gegner, den es sieht, bis die Munition aus ist.",
            es="Tu torreta dispara al enemigo más cercano que ve hasta quedarse sin munición.",
            fr="Ta tourelle tire sur l'ennemi le plus proche qu'elle voit jusqu'à épuisement des munitions.",
            pt_BR="Sua torreta atira no inimigo mais próximo que vê até a munição acabar.",
            ru="Турель стреляет в ближайшего видимого врага, пока не кончатся патроны.")),
      ("mine", "A mine blows up when an enemy walks onto it and hurts all around it.",
       dict(de="Eine Mine explodiert, wenn ein Gegner darauftritt, und trifft alles ringsum.",
            es="Una mina explota cuando un enemigo la pisa y daña todo a su alrededor.",
            fr="Une mine explose quand un ennemi marche dessus et blesse tout autour.",
            pt_BR="Uma mina explode quando um inimigo pisa nela e fere tudo ao redor.",
            ru="Мина взрывается, когда на неё наступает враг, и ранит всех вокруг.")),
      ("pickup_turret", "A turret pick-up gives you a new turret.",
       dict(de="Ein Geschütz-Fundstück gibt dir ein neues Geschütz.", es="Un objeto de torreta te da una torreta nueva.",
            fr="Un bonus tourelle te donne une nouvelle tourelle.", pt_BR="Um item de torreta dá uma torreta nova.",
            ru="Находка-турель даёт новую турель.")),
      ("pickup_mine", "Mine pick-ups refill your mines.",
       dict(de="Minen-Fundstücke füllen deine Minen auf.", es="Los objetos de mina rellenan tus minas.",
            fr="Les bonus mines rechargent tes mines.", pt_BR="Itens de mina repõem suas minas.",
            ru="Находки-мины пополняют запас мин."))]),
]

for page, heading, headings, rows in PAGES:
    text(f"{page}", f"Heading of the help panel's page about {heading.lower()}.", en=heading, **headings)
    for i, (icon, english, others) in enumerate(rows, 1):
        text(f"{page}_{i}", f"Line {i} of the help panel's page about {heading.lower()}.", en=english, **others)


def frame(anchor_min, anchor_max, size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectFrame", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def image(color, sprite=None, catches=False):
    c = {"type": "Image", "color": color, "raycastTarget": catches}
    if sprite:
        c["sprite"] = "sprite:" + sprite
    return c


def label(size, color, align="MiddleCenter", wrap=False, entry=None, text=""):
    out = [{"type": "Label", "text": text, "fontSize": size, "alignment": align, "color": color, "wrap": wrap}]
    if entry:
        out.append({"type": "LocalizedLabel", "entry": f"string:{TABLE}/{entry}"})
    return out


def edges(color, width=3):
    """The HUD's rim: four thin images on a frame's sides."""
    sides = [("EdgeLeft", (0, 0), (0, 1), (width, 0), (0, 0.5)), ("EdgeRight", (1, 0), (1, 1), (width, 0), (1, 0.5)),
             ("EdgeBottom", (0, 0), (1, 0), (0, width), (0.5, 0)), ("EdgeTop", (0, 1), (1, 1), (0, width), (0.5, 1))]
    return [{"name": n, "components": [frame(a, b, s, pivot=p), image(color)]} for n, a, b, s, p in sides]


def button(name, anchor, pivot, position, size, color, caption, font=24, entry=None, extra=()):
    return {"name": name, "components": [frame(anchor, anchor, size, position, pivot), image(color, catches=True),
                                         {"type": "Button"}, *extra],
            "children": edges("#FFFFFF50", 2) + [
                {"name": "Caption", "components": [frame((0, 0), (1, 1)), *label(font, "#FFFFFF", entry=entry,
                                                                                   text=caption)]}]}


def page_object(index, page, rows, count):
    children = [{"name": "Heading", "components": [frame((0, 1), (1, 1), (0, 40), (0, 0), (0.5, 1)),
                                                    *label(26, TITLE, entry=page)]}]
    # The rows share the page's height below the heading, so a tall phone's narrow lines get room
    # and a phone held across still has two lines a row.
    lines = []
    for i, (icon, _, _) in enumerate(rows, 1):
        step = 1.0 / len(rows)
        lines.append({"name": f"Row {i}", "components": [
            frame((0, 1 - step * i), (1, 1 - step * (i - 1)), (0, -6))], "children": [
            {"name": "Icon", "components": [frame((0, 0.5), (0, 0.5), (60, 60), (6, 0), (0, 0.5)),
                                            image("#FFFFFFF0", icon)]},
            {"name": "Text", "components": [frame((0, 0), (1, 1), (-84, 0), (42, 0)),
                                            *label(18, TEXT, "MiddleLeft", wrap=True, entry=f"{page}_{i}")]}]})
    children.append({"name": "Rows", "components": [frame((0, 0), (1, 1), (0, -44), (0, -22))],
                     "children": lines})
    children.append({"name": "Number", "components": [frame((0.5, 0), (0.5, 0), (160, 30), (0, -52), (0.5, 0)),
                                                       *label(18, "#8A8F99", text=f"{index + 1} / {count}")]})
    return {"name": f"Page {index + 1}", "components": [frame((0, 0), (1, 1), (-40, -134), (0, 1))],
            "children": children}


def how_to_play():
    name = "HowToPlay"
    window = f"@{name}/Panel/Window"
    pages = [page_object(i, p, rows, len(PAGES)) for i, (p, _, _, rows) in enumerate(PAGES)]
    return {"version": 1, "name": name, "components": [
        {"type": "Canvas", "sortOrder": 20},
        {"type": "UIPanelController", "UIPanel": f"@{name}/Panel", "Title": f"{window}/Title:Label",
         "Pages": [f"{window}/{p['name']}" for p in pages], "LeftButton": f"{window}/Previous:Button",
         "RightButton": f"{window}/Next:Button", "ExitButton": f"{window}/Close:Button",
         "OpenButton": f"@{name}/Open:Button"}],
        "children": [
            button("Open", (0, 0), (0, 0), (16, 16), (240, 56), DARK, "How to play", entry="open"),
            {"name": "Panel", "components": [frame((0, 0), (1, 1)), image("#000000B0", catches=True)], "children": [
                {"name": "Window", "components": [frame((0.05, 0.05), (0.95, 0.95)), image(WINDOW, catches=True)],
                 "children": edges(EDGE) + [
                     {"name": "Title", "components": [frame((0, 1), (1, 1), (-132, 52), (0, -14), (0.5, 1)),
                                                      *label(30, TITLE, entry="title", text="How to play")]},
                     button("Close", (1, 1), (1, 1), (-12, -12), (52, 52), "#8A3A3A", "\u00d7", 32),
                     *pages,
                     button("Previous", (0, 0), (0, 0), (16, 16), (110, 52), BLUE, "<", 30),
                     button("Next", (1, 0), (1, 0), (-16, 16), (110, 52), BLUE, ">", 30)]}]}]}


def community_button():
    return {"version": 1, "name": "CommunityButton", "components": [{"type": "Canvas", "sortOrder": 5}],
            "children": [button("Community", (1, 1), (1, 1), (-16, -16), (220, 56), DARK, "Community",
                                entry="community", extra=[{"type": "OpenUrlOnClick"}])]}


def frame_time_overlay():
    name = "FrameTimeOverlay"
    return {"version": 1, "name": name, "components": [
        {"type": "Canvas", "sortOrder": 50}, {"type": "ToggleCanvasVisibility", "targetCanvas": f"@{name}:Canvas"}],
        "children": [{"name": "Frame Time", "components": [
            frame((0, 1), (0, 1), (230, 34), (12, -12), (0, 1)), image("#000000A0"),
            {"type": "FrameTimeLabel", "label": f"@{name}/Frame Time/Text:Label"}], "children": [
            {"name": "Text", "components": [frame((0, 0), (1, 1), (-12, 0)), *label(18, "#9EE09E", "MiddleLeft")]}]}]}


def placed(template):
    """A template as a scene's root object: its file without the version."""
    obj = dict(template)
    obj.pop("version")
    return obj


def ui_test(templates):
    menu = {"name": "Menu", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
        # Laid out for the reference screen, 1980 x 1080, and scaled to the real one.
        {"name": "Heading", "components": [frame((0.5, 0.5), (0.5, 0.5), (1200, 120), (0, 380)),
                                           *label(72, TITLE, text="SHAMBLE"),
                                           {"type": "UIPositionScaler"}]},
        {"name": "Play", "components": [frame((0.5, 0.45), (0.5, 0.45), (360, 80)), image(BLUE, catches=True),
                                        {"type": "Button"}], "children": [
            {"name": "Caption", "components": [frame((0, 0), (1, 1)), *label(34, "#FFFFFF", text="Play"),
                                               {"type": "UIAnimationScript", "bounceHeight": 6, "bounceSpeed": 3}]}]},
        {"name": "Hint", "components": [frame((0.05, 0.3), (0.95, 0.3), (0, 60)),
                                        *label(20, "#8A8F99", wrap=True,
                                               text="1 shows the frame time; How to play opens the help")]}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -6],
              "components": [{"type": "Camera", "isMain": True, "backgroundColor": "#15161A"}]}
    return {"version": 1, "objects": [camera, menu] + [placed(t) for t in templates]}


def po_block(language):
    lines = [f"# The help panel and the menu's community button (table {TABLE})."]
    for key, (comment, by_language) in TEXTS.items():
        value = by_language[language].replace("\\", "\\\\").replace('"', '\\"')
        lines += ["", f"#. {comment}", f'msgctxt "{TABLE}"', f'msgid "{key}"', f'msgstr "{value}"']
    return "\n".join(lines) + "\n"


def write(relative, value):
    with open(os.path.join(ROOT, relative), "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("ui-templates: wrote", relative)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--po" and sys.argv[2] in LANGUAGES:
        sys.stdout.write(po_block(sys.argv[2]))
        return
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    templates = [how_to_play(), community_button(), frame_time_overlay()]
    for t in templates:
        write(f"data/templates/{t['name']}.json", t)
    write("data/scenes/UiTest.json", ui_test(templates))


if __name__ == "__main__":
    main()
