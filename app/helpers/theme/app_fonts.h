#pragma once

#include <QString>

/// The bundled fonts: Poppins (the text face) and the two icon fonts, the
/// outline set and the line set, whose glyphs are addressed by code point.
namespace AppFonts {

/// Registers every bundled font from the asset bundle ("assets/fonts/…") and
/// makes Poppins the application's default font, so the toolkit's controls
/// draw in it too. Safe to call again: fonts already registered are not added
/// twice.
void load();

/// The registered family that draws Poppins at this drawn weight (100 to 900),
/// the nearest bundled weight when that one is not bundled; "Poppins" before
/// load().
[[nodiscard]] QString poppinsFamily(int weight);

/// "lucide" (the outline set).
[[nodiscard]] QString outlineFamily();
/// "remixicon" (the line set).
[[nodiscard]] QString lineFamily();

/// The Material icons (filled, or the outlined set), registered by load()
/// with the others: "Material Icons" / "Material Icons Outlined".
[[nodiscard]] QString materialFamily(bool outlined);
/// Registers the two Material icon fonts, once (load() does; for callers that
/// draw icons without it).
void loadMaterial();

}  // namespace AppFonts
