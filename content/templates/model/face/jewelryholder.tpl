!bundle prefabs/model/jewelryholder
# A stand with a head, a face and a body to put hats, glasses and necklaces on, as on a character: the
# "Head" and "Face" parts stand where a character's head part does (its drawn head 0.55 above), so items
# keep the offsets they have on a character.
!sprite items/face/jewelryholder pivot=0.5,0
jewelryholder layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@jewelryholder
    Head pos=0,1.87
      +BoxCollider size=0.9,0.5 offset=0,0.85 isTrigger=true
    Face pos=0,1.87
      +BoxCollider size=0.8,0.5 offset=0,0.4 isTrigger=true
    Body pos=0,1.25
      +BoxCollider size=1.1,0.6 offset=0,0 isTrigger=true
