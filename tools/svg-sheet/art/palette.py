"""The game's palette; docs/art-style.md lists the same values with their roles."""

BG = "#FFF4E3"          # screen background (cream)
BG_DEEP = "#FFE2BF"     # home background, panel backdrops
CARD = "#FFFFFF"        # cards, popups
CARD_EDGE = "#F0D3AE"   # flat shadow under cards, list row borders
ROW = "#FFF9F0"         # list rows on a card
PRIMARY = "#FF8A3D"     # main buttons (start, claim)
PRIMARY_SHADE = "#D9651E"
SECONDARY = "#4DB6E8"   # secondary buttons, tabs
SECONDARY_SHADE = "#2C8DC2"
ADVERT = "#5CC96B"      # advert buttons (with the play mark), success
ADVERT_SHADE = "#36A14B"
DISABLED = "#C9BBAE"
DISABLED_SHADE = "#A6968A"
INK = "#5A3A22"         # dark text, outlines
INK_SOFT = "#A07E62"    # secondary text
LIGHT = "#FFFFFF"       # text on buttons
ACCENT = "#FFC93C"      # stars, highlights
ACCENT_SHADE = "#E9A21C"
SUCCESS = "#4CC26A"
SUCCESS_SHADE = "#329A4F"
ERROR = "#F0554A"       # red point, lives, wrong drop
ERROR_SHADE = "#C43A31"
BACON = "#E8665A"       # energy (bacon) lean
BACON_FAT = "#FFE0CC"
BACON_DARK = "#B9423A"
DIAMOND = "#4FC3F7"
DIAMOND_LIGHT = "#B8EEFF"
DIAMOND_DARK = "#1F93C8"
LINK = "#6051FF"        # person names in clue rows (set by the game's rich text)
WOOD = "#D9A066"
WOOD_DARK = "#B07A45"
WOOD_LIGHT = "#EAC08F"
GRASS = "#9BD67A"
GRASS_DARK = "#7BBE5A"

# Portrait outlines and skin
OUTLINE = INK
SKINS = ["#FFDDC1", "#F6C9A3", "#E9B28A", "#D29A6F", "#B77B55", "#8F5B3C"]
BLUSH = "#FF9E8A"
HAIR = {
    "black": "#3B2A22", "brown": "#7A4B2A", "chestnut": "#A0592B", "blond": "#E8B64C",
    "auburn": "#B5452C", "dark": "#2A2230", "grey": "#C9C4BE", "white": "#F2EFEA", "silver": "#DCD7D0",
}
# Soft backdrops behind portraits, one per portrait in a folder.
BACKDROPS = ["#FFD8A8", "#BFE6F6", "#CDEBC0", "#F8CFE0", "#E3D5F7", "#FFE9A6"]
CLOTHES = ["#4DB6E8", "#FF8A3D", "#5CC96B", "#8E7CF0", "#F0554A", "#FFC93C", "#3F7FBF", "#E0719B"]
