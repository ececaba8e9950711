!bundle assets/sprite/kit
# The pieces item models share, reached from any template as @assets/sprite/kit:<name>: the digits "0" to
# "9" (also the sprite list "digits" for a display's SpriteAssets), button faces for a button's children
# "Up" and "Down", indicator lights, the liquid the fill shader fills and machine screens. Everything but
# the dark screen and the grid is drawn white with a dark outline, so a SpriteRenderer color tints it.
!sprite kit/digit_* scale=2 ppu=200 as=*
!sprite kit/btn_* scale=2 ppu=200
!sprite kit/light_* scale=2 ppu=200
!sprite kit/liquid scale=2 ppu=200 pivot=0.5,0
!sprite kit/screen_* scale=2 ppu=200
!atlas digits 0 1 2 3 4 5 6 7 8 9
