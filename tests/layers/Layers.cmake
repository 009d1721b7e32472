# The layers of src/, lowest first. Each row names a folder of src/, whose
# library is orvik_<folder>, then the layers and outside libraries that the
# library may link and the folder's files may include. A row may name only
# the layers of rows above it, so nothing reaches up and nothing goes round.
# A new folder is one more row.
orvik_layer(astro)
orvik_layer(places     astro Qt6::Core)
orvik_layer(texts      astro Qt6::Core)
orvik_layer(platform   astro texts Qt6::Core)
orvik_layer(localities astro texts platform Qt6::Core LibXml2::LibXml2)
orvik_layer(results    astro texts platform localities Qt6::Core)
orvik_layer(widgets    astro texts platform localities results Qt6::Widgets Qt6::PrintSupport PkgConfig::XCB)
orvik_layer(table      astro texts platform localities results widgets Qt6::Widgets Qt6::PrintSupport)
orvik_layer(windows    astro texts platform localities results widgets Qt6::Widgets)
orvik_layer(chart      astro texts platform localities results widgets table Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
orvik_layer(app        astro texts platform localities results widgets table windows chart Qt6::Widgets)
orvik_layer(cli        astro places texts platform localities results Qt6::Core)

# The include folders of outside libraries other than Qt, whose headers are
# found by module in Qt's own include folder.
orvik_outside(libxml LibXml2::LibXml2)
orvik_outside(xcb    PkgConfig::XCB)
