#pragma once

#include "carousel_pager.h"
#include "controller/my_controller.h"

#include <QEasingCurve>
#include <QStringList>

class QTimer;

/// The gallery's carousel page: six carousels, three of which advance by
/// themselves every five seconds. The timer and the slides' animations are
/// the controller's, so they stop when it closes with its route.
class CarouselController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Twelve filler texts, drawn when the controller is made; entries 4 to 6
  /// are the captions.
  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)
  /// The slides of "With Controls", "With Indicators" and "With Caption" the
  /// next tick starts from (the slide on show).
  Q_PROPERTY(int controlsIndex READ controlsIndex NOTIFY updated)
  Q_PROPERTY(int indicatorIndex READ indicatorIndex NOTIFY updated)
  Q_PROPERTY(int captionIndex READ captionIndex NOTIFY updated)
  Q_PROPERTY(CarouselPager* simplePageController READ simplePageController CONSTANT)
  Q_PROPERTY(CarouselPager* controlsPageController READ controlsPageController CONSTANT)
  Q_PROPERTY(CarouselPager* indicatorPageController READ indicatorPageController CONSTANT)
  Q_PROPERTY(CarouselPager* captionPageController READ captionPageController CONSTANT)
  Q_PROPERTY(CarouselPager* crossFadePageController READ crossFadePageController CONSTANT)
  Q_PROPERTY(CarouselPager* darkVariantPageController READ darkVariantPageController CONSTANT)
  /// The sample pictures, "assets/images/small/small-1.jpg" first.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant images READ images CONSTANT)

 public:
  Q_INVOKABLE explicit CarouselController(QObject* parent = nullptr);

  /// Five seconds between ticks.
  static constexpr int tickMs = 5000;
  /// A slide change by a button or a tick.
  static constexpr int slideMs = 600;

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] int controlsIndex() const { return m_controlsIndex; }
  [[nodiscard]] int indicatorIndex() const { return m_indicatorIndex; }
  [[nodiscard]] int captionIndex() const { return m_captionIndex; }
  [[nodiscard]] CarouselPager* simplePageController() const { return m_simple; }
  [[nodiscard]] CarouselPager* controlsPageController() const { return m_controls; }
  [[nodiscard]] CarouselPager* indicatorPageController() const { return m_indicator; }
  [[nodiscard]] CarouselPager* captionPageController() const { return m_caption; }
  [[nodiscard]] CarouselPager* crossFadePageController() const { return m_crossFade; }
  [[nodiscard]] CarouselPager* darkVariantPageController() const { return m_darkVariant; }
  [[nodiscard]] static QStringList images();

  /// Starts the timer; the first tick comes one interval later.
  void onInit() override;
  /// Stops the timer and every slide's animation.
  void onClose() override;

  /// The time between ticks (shorter in tests); a running timer takes it at once.
  void setTickInterval(int ms);
  [[nodiscard]] bool ticking() const;
  /// One tick: the three self-advancing carousels each go one slide on from
  /// their stored slide, the third back to the first.
  void advance();

  Q_INVOKABLE void onChangeCarousel(int page);
  Q_INVOKABLE void onChangeIndicatorCarousel(int page);
  Q_INVOKABLE void onChangeCaptionCarousel(int page);
  Q_INVOKABLE void onChangeSimpleCarousel(int page);
  Q_INVOKABLE void onChangeCrossFade(int page);
  Q_INVOKABLE void onChangeDarkVariantCarousel(int page);
  Q_INVOKABLE void onChangeNextControls();
  Q_INVOKABLE void onChangePreviewControls();
  Q_INVOKABLE void onChangeNextIndicatorControls();
  Q_INVOKABLE void onChangePreviewIndicatorControls();
  Q_INVOKABLE void onChangeNextCrossFadeControls();
  Q_INVOKABLE void onChangePreviewCrossFadeControls();
  Q_INVOKABLE void onChangeNextDarkVariant();
  Q_INVOKABLE void onChangePreviewDarkVariant();

  /// The curves: ease (0.25, 0.1, 0.25, 1) and fast-linear-to-slow-ease-in
  /// (0.18, 1, 0.04, 1).
  [[nodiscard]] static QEasingCurve ease();
  [[nodiscard]] static QEasingCurve fastLinearToSlowEaseIn();

 private:
  [[nodiscard]] QList<CarouselPager*> pagers() const;

  QStringList m_dummyTexts;
  int m_controlsIndex = 0;
  int m_indicatorIndex = 0;
  int m_captionIndex = 0;
  CarouselPager* m_simple;
  CarouselPager* m_controls;
  CarouselPager* m_indicator;
  CarouselPager* m_caption;
  CarouselPager* m_crossFade;
  CarouselPager* m_darkVariant;
  QTimer* m_timer;
};
