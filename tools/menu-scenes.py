#!/usr/bin/env python3
"""Writes the menu scenes, data/scenes/MainMenu.json and data/scenes/Languages.json.

The main menu's GUI buttons are fixed fractions of the screen (src/menus/MainMenu.cpp); this
lays the pictures and labels under them and the ordinary UI controls around them, in areas that
no GUI rectangle covers: the buttons to the other scenes (NavButtons), the rewarded ad of the gun
shop (Canvas2/AdSlot), and the help panel and the community button, which are the templates
data/templates/HowToPlay.json and CommunityButton.json copied in as root objects with their
buttons moved into the areas HowToPlay and Community: see docs/menus.md. Edit this and run it (python3 tools/menu-scenes.py), or edit the JSON and carry
the change over here, so the two stay one.
"""
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "data", "scenes")
TEMPLATES = os.path.join(ROOT, "data", "templates")


def frame(amin, amax, size=(0,0), pos=(0,0), pivot=(0.5,0.5)):
    return {"type":"RectFrame","anchorMin":list(amin),"anchorMax":list(amax),"pivot":list(pivot),
            "anchoredPosition":list(pos),"sizeDelta":list(size)}
def obj(name, comps=None, children=None, active=True, **kw):
    o={"name":name}
    o.update(kw)
    if not active: o["active"]=False
    if comps: o["components"]=comps
    if children: o["children"]=children
    return o
def label(text, size=4, color="#E8DCC0", align="MiddleCenter", entry=None, wrap=False):
    c=[{"type":"Label","text":text,"alignment":align,"color":color,"wrap":wrap},{"type":"MenuTextSize","Size":size}]
    if entry: c.append({"type":"LocalizedLabel","entry":"string:"+entry})
    return c
def textobj(name, amin, amax, text, size=4, color="#E8DCC0", align="MiddleCenter", entry=None, wrap=False):
    return obj(name, [frame(amin,amax)]+label(text,size,color,align,entry,wrap))
def image(name, amin, amax, sprite=None, color="#FFFFFF", raycast=False, extra=None, children=None, active=True):
    im={"type":"Image","color":color,"raycastTarget":raycast}
    if sprite: im["sprite"]="sprite:"+sprite
    return obj(name,[frame(amin,amax),im]+(extra or []),children,active)
def button(name, amin, amax, color, caption, capsize=3, entry=None, extra=None, capname="Caption"):
    return obj(name,[frame(amin,amax),{"type":"Image","color":color},{"type":"Button"}]+(extra or []),
               [textobj(capname,(0,0),(1,1),caption,capsize,"#FFFFFF",entry=entry,wrap=True)])
def square(fraction=0.9): return {"type":"FitSquare","fraction":fraction}
def ui_y(top, height):  # a GUI row (from the top) as anchors from the bottom
    return (round(1-top-height,4), round(1-top,4))

GUNS=['pistol','ak','mg','awp','sawedoff','crossbow','m3','uzi','famas','mk2','rpg','launcher','vss','usas','ash']
LEFT=[0.1,0.26,0.42,0.58,0.74]
MID=ui_y(0.3,0.2)   # (0.5, 0.7)
BOT=ui_y(0.8,0.2)   # (0, 0.2)

def cell_picture(name, x0, x1, sprite, fraction, label_text, entry, color="#FFFFFF"):
    return obj(name+"Cell",[frame((x0,MID[0]),(x1,MID[1]))],[
        image(name, (0,0),(1,1), sprite, color, extra=[square(fraction)])]), \
        textobj(name+"Label",(x0,0.44),(x1,0.5),label_text,3,"#C8C8C8",entry="Menu/"+entry,wrap=True)

def tab(i, x0, sprite, text, entry):
    return obj("Tab%d"%i,[frame((x0,BOT[0]),(x0+0.2,BOT[1]))],[
        obj("IconArea",[frame((0,0.34),(1,0.94))],[image("Icon",(0,0),(1,1),sprite,"#FFFFFF4D",extra=[square(0.9)])]),
        textobj("Label",(0,0.04),(1,0.34),text,3,"#C8C8C8",entry="Menu/"+entry)])

settings_children=[]
for n,x0,sp,fr,t,e,c in [("Joystick",0.2,"hud_joystick",1.0,"Joystick size","joystick","#FFFFFF"),
                          ("Volume",0.4,"menu_volume",0.7,"Volume","volume","#FFFFFF"),
                          ("Reset",0.6,"menu_reset",0.7,"Reset progress","reset","#E06A5E")]:
    a,b=cell_picture(n,x0,x0+0.2,sp,fr,t,e,c); settings_children+=[a,b]
settings_children+=[
    textobj("Heading",(0.02,0.74),(0.4,0.86),"Settings",5,align="MiddleLeft",entry="Menu/settings"),
    textobj("DifficultyCaption",(0.02,0.33),(0.22,0.42),"Difficulty",3,"#C8C8C8",align="MiddleLeft",entry="Menu/difficulty",wrap=True),
    obj("Difficulty",[frame((0.22,0.33),(0.36,0.42))]+label("",3,"#F2C14E")+[{"type":"DifficultyUIManager","difficultyText":"@Menu/Canvas1/Difficulty:Label"}]),
    button("Easy",(0.38,0.33),(0.57,0.42),"#2C3440","Easy",3,"UI Feedback/difficulty_easy",[{"type":"DifficultyButton","difficulty":0}]),
    button("Normal",(0.59,0.33),(0.78,0.42),"#2C3440","Normal",3,"UI Feedback/difficulty_normal",[{"type":"DifficultyButton","difficulty":1}]),
    button("Hard",(0.80,0.33),(0.98,0.42),"#2C3440","Hard",3,"UI Feedback/difficulty_hard",[{"type":"DifficultyButton","difficulty":2}]),
    button("Controls",(0.02,0.22),(0.36,0.31),"#2C3440","Controls: touch (M)",3,None,
           [{"type":"ControlModeButton","caption":"@Menu/Canvas1/Controls/Caption:Label"}]),
    button("StoryTexts",(0.38,0.22),(0.57,0.31),"#2C3440","Story texts",3,"Menu/story_texts",
           [{"type":"TextMeshToggle","feedbackText":"@Menu/Canvas1/StoryFeedback:Label"}]),
    textobj("StoryFeedback",(0.59,0.22),(0.98,0.31),"",3,"#C8C8C8",align="MiddleLeft",wrap=True),
]

slots=[]
for k in range(5):
    L=LEFT[k]
    slots.append(obj("Slot%d"%(k+1),[frame((L,MID[0]),(L+0.15,MID[1]))],[image("Picture",(0,0),(1,1),None,"#FFFFFF4D",extra=[square(0.95)])]))
    slots.append(textobj("Name%d"%(k+1),(L,0.465),(L+0.15,0.505),"",3,"#E8DCC0"))
    slots.append(textobj("Price%d"%(k+1),(L,0.425),(L+0.15,0.465),"",3,"#F2C14E"))
lines=obj("Lines",[frame((0,0),(1,1))],[
    image("Top",(0.02,0.715),(0.98,0.72),None,"#E8DCC040"),
    image("Bottom",(0.02,0.40),(0.98,0.405),None,"#E8DCC040"),
    obj("PreviousCell",[frame((0,MID[0]),(0.1,MID[1]))],[image("Previous",(0,0),(1,1),"menu_arrow_left","#FFFFFFB0",extra=[square(0.5)])]),
    obj("NextCell",[frame((0.9,MID[0]),(1,MID[1]))],[image("Next",(0,0),(1,1),"menu_arrow_right","#FFFFFFB0",extra=[square(0.5)])]),
]+slots+[image("Selected",(0.26,0.41),(0.42,0.7),"menu_marker","#FFFFFF")])

canvas2=obj("Canvas2",[frame((0,0),(1,1))],[
    textobj("Heading",(0.02,0.74),(0.4,0.86),"Gun shop",5,align="MiddleLeft",entry="Menu/gun_shop"),
    textobj("Hint",(0.02,0.22),(0.98,0.38),"Money is never spent: a gun is yours once your money reaches its price.",3,"#8A8F99",entry="Menu/gun_hint",wrap=True),
    obj("AdSlot",[frame((0.6,0.74),(0.98,0.86))],[
        button("WatchAd",(0,0.42),(1,1),"#3A6EA5","Watch an ad for 680",3,"Ads/watch_for_680",
               [{"type":"AdButton","rewarded":"@Ads:AdmobRewardedAds"}]),
        obj("AdMessage",[frame((0,0),(1,0.4))]+label("",2,"#F2C14E",wrap=True))]),
])
canvas3=obj("Canvas3",[frame((0,0),(1,1))],[
    textobj("Heading",(0.02,0.74),(0.4,0.86),"Levels",5,align="MiddleLeft",entry="Menu/levels"),
    textobj("Hint",(0.02,0.22),(0.98,0.38),"Finish a level through its exit to unlock the next one.",3,"#8A8F99",entry="Menu/level_hint",wrap=True),
])
canvas1=obj("Canvas1",[frame((0,0),(1,1))],settings_children)

menu_children=[
    textobj("Title",(0.02,0.88),(0.4,0.98),"SHAMBLE",6,align="MiddleLeft"),
    obj("CoinCell",[frame((0.42,0.88),(0.47,0.98))],[image("Coin",(0,0),(1,1),"menu_coin",extra=[square(0.7)])]),
    obj("Money",[frame((0.475,0.88),(0.68,0.98))]+label("0",5,"#F2C14E","MiddleLeft")+
        [{"type":"MoneyDisplayScene","moneyText":"@Menu/Money:Label"}]),
    # Two rows, so the words keep room on a phone held upright (the area is 28 % of its width).
    obj("NavButtons",[frame((0.70,0.88),(0.98,0.98))],[
        button(n,amin,amax,"#2C3440",t,2,"Menu/"+e,[{"type":"SceneLoader","sceneName":n}])
        for n,amin,amax,t,e in [("Settings",(0.0,0.53),(0.49,1.0),"Graphics","nav_graphics"),
                                ("Customise",(0.51,0.53),(1.0,1.0),"Customise","nav_customise"),
                                ("LevelEditor",(0.0,0.0),(1.0,0.47),"Level editor","nav_editor")]]),
    canvas1, canvas2, canvas3, lines,
    tab(1,0.2,"menu_settings","Settings","settings"),
    tab(2,0.4,"menu_guns","Guns","guns"),
    tab(3,0.6,"menu_levels","Levels","levels"),
    obj("Play",[frame((0.8,BOT[0]),(1.0,BOT[1]))],[
        obj("Face",[frame((0.08,0.12),(0.92,0.88)),{"type":"Image","sprite":"sprite:menu_panel","color":"#3E8E4A","raycastTarget":False}],[
            obj("IconArea",[frame((0,0.38),(1,0.95))],[image("Icon",(0,0),(1,1),"menu_play",extra=[square(0.8)])]),
            obj("Label",[frame((0,0.04),(1,0.38))]+label("PLAY",3,"#FFFFFF",entry="Menu/play")+
                [{"type":"UIAnimationScript","bounceHeight":6,"bounceSpeed":3}])])]),
]
P="@Menu/"
mm={"type":"MainMenu","joy":P+"Canvas1/JoystickCell/Joystick:Image","vol":P+"Canvas1/VolumeCell/Volume:Image","slide":2,
    "canvas1":P+"Canvas1","canvas2":P+"Canvas2","canvas3":P+"Canvas3",
    "s1":P+"Tab1/IconArea/Icon:Image","s2":P+"Tab2/IconArea/Icon:Image","s3":P+"Tab3/IconArea/Icon:Image",
    "selected":P+"Lines/Selected:Image","lines":P+"Lines","moneytext":P+"Money","select":"sound:select","select2":"sound:select2",
    "helpPanel":"@HowToPlay/Panel",
    "GunSprites":["sprite:shop_gun_"+g for g in GUNS],"LevelSprites":["sprite:level_%d"%i for i in range(1,7)],"Lite":"style:Lite"}
for k in range(1,6):
    mm["S%d"%k]=P+"Lines/Slot%d/Picture:Image"%k
    mm["Name%d"%k]=P+"Lines/Name%d:Label"%k
    mm["Price%d"%k]=P+"Lines/Price%d:Label"%k

def template(name):
    t=json.load(open(os.path.join(TEMPLATES,name+".json")))
    t.pop("version",None)
    return copy.deepcopy(t)
def child(o, name): return next(c for c in o["children"] if c["name"]==name)
def into_area(o, amin, amax, size=3):
    # Stretches a template's button over a menu area and sizes its caption as the menu's labels.
    for c in o["components"]:
        if c["type"]=="RectFrame": c.update(frame(amin,amax))
    cap=child(o,"Caption")
    for c in cap["components"]:
        if c["type"]=="Label": c.pop("fontSize",None); c["wrap"]=True
    cap["components"].append({"type":"MenuTextSize","Size":size})
    return o

# The help panel's button fills the HowToPlay area, the community button sits in the Community
# corner (left of the tabs); both keep their own canvases, so the panel covers the whole menu.
howto=template("HowToPlay")
into_area(child(howto,"Open"),(0.42,0.74),(0.58,0.86))
community=template("CommunityButton")
into_area(child(community,"Community"),(0.005,0.05),(0.195,0.15))

def camera(): return obj("Main Camera",[{"type":"Camera","isMain":True,"backgroundColor":"#15161A"}],tag="MainCamera",position=[0,0,-6])
def fade(path):
    return obj("Fade",[{"type":"Canvas","sortOrder":100}],[
        obj("Image",[frame((0,0),(1,1)),{"type":"Image","color":"#15161A","raycastTarget":False},
                     {"type":"FadeManager","fadeImage":path,"fadeDuration":0.5}])])

main={"version":1,"objects":[
    camera(),
    obj("SceneController",[{"type":"SceneController"}]),
    obj("TextMeshManager",[{"type":"TextMeshManager","feedbackText":"@Menu/Canvas1/StoryFeedback:Label",
        "storylinesAppear":"string:UI Feedback/storylines_appear","storylinesDisappear":"string:UI Feedback/storylines_disappear"}]),
    obj("GameManager",[{"type":"GameManager"}]),
    obj("Music",[{"type":"SoundSource","clip":"sound:music","loop":True,"playOnAwake":True},{"type":"BackgroundMusicController"}]),
    obj("Console",[{"type":"DebugController"}]),
    obj("Quit",[{"type":"QuitGameOnEscape"}]),
    obj("Pointer",[{"type":"MenuPointer"}]),
    obj("MainMenu",[{"type":"SoundSource"},mm]),
    obj("Menu",[{"type":"Canvas","sortOrder":0}],menu_children),
    # The rewarded ad of the gun shop pays through the money display above; the interstitial
    # follows a finished level once the menu is back.
    obj("Ads",[{"type":"AdmobRewardedAds","adUnavailableText":"@Menu/Canvas2/AdSlot/AdMessage:Label",
               "adsLoadingLocalizedString":"string:Ads/unavailable"},
              {"type":"AdsManager","showAfterFinishedLevel":True}]),
    howto, community,
    # How the last level ended, over the menu for a few seconds; it catches no pointer.
    obj("Outcome",[{"type":"Canvas","sortOrder":50},
                   {"type":"LevelOutcomeBanner","banner":"@Outcome/Banner","text":"@Outcome/Banner/Text:Label","seconds":4}],[
        obj("Banner",[frame((0.15,0.46),(0.85,0.6)),{"type":"Image","color":"#101216E0","raycastTarget":False}],[
            obj("Text",[frame((0.02,0),(0.98,1))]+label("",5,"#F2C14E",wrap=True))],active=False)]),
    fade("@Fade/Image:Image"),
    obj("Render Settings",[{"type":"RenderResolutionPersistence"},{"type":"LimitFps"}]),
]}
json.dump(main,open(os.path.join(SCENES,'MainMenu.json'),'w'),indent=1,ensure_ascii=False)

L="@Screen/"
lang={"version":1,"objects":[
    camera(),
    obj("Screen",[{"type":"Canvas","sortOrder":0}],[
        textobj("Title",(0.05,0.78),(0.95,0.92),"Language · Sprache · Idioma · Langue · Язык",5,wrap=True),
        obj("Left",[frame((0.04,0.5),(0.2,0.66)),{"type":"Image","color":"#2C3440"},{"type":"Button"}],
            [image("Icon",(0,0),(1,1),"menu_arrow_left","#FFFFFF",extra=[square(0.6)])]),
        textobj("Language",(0.22,0.5),(0.78,0.66),"English",7,"#F2C14E"),
        obj("Right",[frame((0.8,0.5),(0.96,0.66)),{"type":"Image","color":"#2C3440"},{"type":"Button"}],
            [image("Icon",(0,0),(1,1),"menu_arrow_right","#FFFFFF",extra=[square(0.6)])]),
        obj("Example",[frame((0.08,0.3),(0.92,0.46))]+label("",4,"#C8C8C8",wrap=True)+[{"type":"LocalizedLabel","entry":"string:StringExampleTable/exampleKey"}]),
        button("MainMenu",(0.3,0.1),(0.7,0.24),"#3E8E4A","OK",6),
        textobj("Keys",(0.05,0.02),(0.95,0.09),"A/D, ←/→ · Return",3,"#8A8F99"),
    ]),
    obj("LanguageSelector",[{"type":"LanguageSelector","leftButton":L+"Left:Button","rightButton":L+"Right:Button",
        "mainMenuButton":L+"MainMenu:Button","languageText":L+"Language:Label","localizedText":L+"Example:LocalizedLabel"}]),
    obj("Pointer",[{"type":"MenuPointer"}]),
    fade("@Fade/Image:Image"),
    obj("Render Settings",[{"type":"RenderResolutionPersistence"},{"type":"LimitFps"}]),
]}
json.dump(lang,open(os.path.join(SCENES,'Languages.json'),'w'),indent=1,ensure_ascii=False)
