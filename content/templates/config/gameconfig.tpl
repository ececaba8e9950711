!bundle prefabs/config/gameconfig
# The six configuration tables, built from content/tables/*.txt and scrambled.
!table item
!table compose
!table tops
!table pants
!table shoes
!table body
