import QtQuick

// A bulleted list of the typography page: texts (muted) and nested
// unordered lists (arrays of items).
BulletList {
    ordered: false
}
