#pragma once

/// The kit's default corner radii (MyContainer, MyCard, MyButton).
struct MyConstantData {
  double containerRadius = 4.0;
  double cardRadius = 4.0;
  double buttonRadius = 4.0;
};

class MyConstant {
 public:
  /// The one record, replaced by AppStyle::initMyStyle at start.
  [[nodiscard]] static MyConstantData& constant() {
    static MyConstantData data;
    return data;
  }
};
