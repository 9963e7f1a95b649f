import QtQuick

// A numbered list of the typography page: texts and nested ordered lists
// (arrays of items), each numbered by its position in its own list.
BulletList {
    ordered: true
}
