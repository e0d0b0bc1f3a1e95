# The main text catalog, packed at build time by norvale-catalog-pack
# (tools/l10n) into a form a start reads without parsing JSON. The packed
# file goes beside its source in the resources of every program
# (nv_built_stage); the application uses it only while it matches that source.
set(NV_CATALOG_STAGE ${CMAKE_BINARY_DIR}/catalog/stage)
set(NV_CATALOG_PACKED ${NV_CATALOG_STAGE}/Localizable_v3.packed)
add_custom_command(OUTPUT ${NV_CATALOG_PACKED}
  COMMAND norvale-catalog-pack ${PROJECT_SOURCE_DIR}/resources/Localizable_v3.xcstrings ${NV_CATALOG_PACKED}
  DEPENDS norvale-catalog-pack ${PROJECT_SOURCE_DIR}/resources/Localizable_v3.xcstrings
  COMMENT "Packing the text catalog"
  VERBATIM)
add_custom_target(nv_catalog_pack DEPENDS ${NV_CATALOG_PACKED})
nv_built_stage(catalog nv_catalog_pack ${NV_CATALOG_STAGE} ${NV_CATALOG_PACKED} Localizable_v3.packed)
