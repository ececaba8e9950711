!bundle assets/font/myfont
# Noto Sans CJK covers Latin, Cyrillic, Turkish, Chinese, Japanese and Korean. The file is a font
# collection; the game opens its first face (SDL2_ttf: TTF_OpenFontIndex(file, size, 0)).
!font myfont.ttf /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
