# Writes Australia's states and territories from Natural Earth's 1:50m states and provinces (Debian's
# r-cran-rnaturalearthdata, CC0) as JSON for make_map_data.js: [{name, rings: [{hole, c: [[lon, lat], …]}]}].
suppressMessages(library(sp))
states <- rnaturalearthdata::states50
au <- states[states$admin == "Australia", ]
coords <- function(m) paste0("[", paste0("[", format(m[, 1], digits = 10, trim = TRUE), ",", format(m[, 2], digits = 10, trim = TRUE), "]", collapse = ","), "]")
features <- vapply(seq_along(au@polygons), function(i) {
  rings <- vapply(au@polygons[[i]]@Polygons, function(p) paste0("{\"hole\":", tolower(p@hole), ",\"c\":", coords(p@coords), "}"), "")
  paste0("{\"name\":\"", au$name[i], "\",\"rings\":[", paste(rings, collapse = ","), "]}")
}, "")
cat("[", paste(features, collapse = ",\n"), "]\n", sep = "")
