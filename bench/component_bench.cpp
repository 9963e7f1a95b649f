// Component benchmark: what one instance of each kit component the sign-in
// page is made of costs to create, lay out and draw, in processor time of the
// main thread. Each case builds 40 instances in the root view's engine (the
// sign-in page shown), draws a frame, and is repeated; the cost of an empty
// Item is subtracted. The compiled types are loaded by a warm-up round first,
// so the figures are creation, binding, layout and drawing alone.
//
//   component_bench [rounds]      (default 7; offscreen, software renderer)
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct ComponentCase {
  const char* name;
  const char* body;  // one instance, inside a Column of 40
};

// The sign-in page's parts, as it writes them.
const ComponentCase componentCases[] = {
    {"Item (baseline)", "Item { width: 10; height: 10 }"},
    {"Text", "Text { text: \"Sign in\" }"},
    {"MyText", "MyText { text: \"Sign in\"; type: \"bodySmall\"; muted: true }"},
    {"MyIcon", "MyIcon { name: \"chevronDown\"; size: 14 }"},
    {"TextLink", "TextLink { text: \"Forgot password?\"; type: \"labelMedium\" }"},
    {"TextField", "TextField { placeholderText: \"Enter your email\" }"},
    {"FormField", "FormField { label: \"Email address\"; placeholderText: \"Enter your email\" }"},
    {"MyButton", "MyButton { form: \"block\"; width: 300; MyText { text: \"Login\" } }"},
    {"BusyIndicator (hidden)", "BusyIndicator { visible: false; running: visible }"},
    {"LanguageMenu", "LanguageMenu { labelled: true }"},
    {"Image (png, 64 high)",
     "Image { source: Assets.picture(\"assets/images/dummy/logo-dark.png\"); sourceSize.height: 64 }"},
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("QT_QUICK_BACKEND", "software");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  constexpr int instances = 40;

  TestEnvironment env;
  env.initStorage();
  ViewHarness view;
  if (!view.start(1280, 800)) return 1;
  ViewHarness::settle(300);
  QQmlEngine* engine = qmlEngine(view.root());
  QQuickWindow* window = view.window();
  bool swapped = false;
  QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; }, Qt::DirectConnection);

  // Milliseconds of main-thread processor time for 40 instances, one frame drawn.
  const auto measure = [&](const ComponentCase& entry) -> double {
    const QByteArray source = QByteArray("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                                         "import Norvia\nimport Norvia.Core\n"
                                         "Column { Repeater { model: ") +
                              QByteArray::number(instances) + " ; delegate: " + entry.body + " } }";
    QQmlComponent component(engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/qt/qml/Norvia/view/ComponentBench.qml")));
    if (!component.isReady()) {
      std::fprintf(stderr, "%s: %s\n", entry.name, qPrintable(component.errorString()));
      return -1;
    }
    swapped = false;
    const double started = threadMilliseconds();
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (item == nullptr) return -1;
    item->setParentItem(window->contentItem());
    window->update();
    if (!QTest::qWaitFor([&] { return swapped; }, 5000)) return -1;
    const double spent = threadMilliseconds() - started;
    delete item;
    ViewHarness::settle(20);
    return spent;
  };

  std::vector<std::vector<double>> samples(std::size(componentCases));
  for (const ComponentCase& entry : componentCases) measure(entry);  // warm-up: types compiled, images cached
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < std::size(componentCases); ++i) samples[i].push_back(measure(componentCases[i]));
  }
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
  };
  const double baseline = median(samples[0]);
  std::printf("main-thread processor time per instance (median of %d rounds of %d, less an empty Item's)\n", rounds,
              instances);
  for (size_t i = 0; i < std::size(componentCases); ++i) {
    std::printf("  %-26s %7.3f ms\n", componentCases[i].name, (median(samples[i]) - (i == 0 ? 0 : baseline)) / instances);
  }
  std::fflush(stdout);
  return 0;
}
