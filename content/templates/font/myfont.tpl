!bundle assets/font/myfont
# WenQuanYi Micro Hei has one face that covers Latin (Turkish and the Nordic letters included), Cyrillic,
# Chinese, Japanese and Korean. The file is a font collection; the game opens its first face
# (SDL2_ttf: TTF_OpenFontIndexRW(file, 1, size, 0)).
!font myfont.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
