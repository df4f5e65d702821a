# The character's sheets: the skeleton, the look parts and the equipment layers.
target_sources(quorlan_artgen PRIVATE
    character/body.cpp
    character/character_files.cpp
    character/equipment.cpp
    character/figure.cpp
    character/raster.cpp
    character/skeleton.cpp
)
