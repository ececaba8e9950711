!bundle assets/sprite/ui
# Pieces every screen uses: panels, buttons, badges, keys and a plain white square for tints and masks.
!sprite ui/white
!sprite ui/panel
!sprite ui/btn_round
!sprite ui/btn_back
!sprite ui/btn_close
!sprite ui/btn_ok
!sprite ui/star
!sprite ui/key
!sprite ui/slot
!sprite ui/badge_done
!sprite ui/badge_get
!sprite ui/app_icon
