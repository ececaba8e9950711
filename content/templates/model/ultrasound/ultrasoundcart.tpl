!bundle prefabs/model/ultrasoundcart
!sprite items/ultrasound/us_cart pivot=0.5,0
ultrasoundcart layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@us_cart
    # The probe rests in the holster on the cart's side.
    Platform
      Point pos=0.62,1.2
