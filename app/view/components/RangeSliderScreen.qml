pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Thirteen sliders: six plain ones (defaults, bounds, a "$" prefix, negative
// values, a range stepped by 250, month names) and seven rich ones (labels,
// ticks, dividers, years, hours, a two-year step, a stepped number).
GalleryPage {
    id: screen
    objectName: "RangeSliderScreen"
    readonly property RangeSliderController controller: ControllerRegistry.put("RangeSliderController", "") as RangeSliderController
    title: "Range Slider"
    section: "Extended UI"

    readonly property color sliderBlue: "#275AC5"

    component Subtitle: MyText {
        Layout.fillWidth: true
        type: "bodySmall"
        muted: true
        fontWeight: 600
    }
    component ValueRow: RowLayout {
        id: valueRow
        property string start
        property string end
        Layout.fillWidth: true
        MyText {
            objectName: valueRow.objectName + "Start"
            Layout.fillWidth: true
            type: "bodyMedium"
            fontWeight: 600
            text: valueRow.start
        }
        MyText {
            objectName: valueRow.objectName + "End"
            type: "bodyMedium"
            fontWeight: 600
            text: valueRow.end
        }
    }
    component SliderSection: GallerySection {
        sizes: "lg-6 md-6"
        headingType: "bodyMedium"
    }
    component RichSection: GallerySection {
        sizes: "lg-6 md-6"
        headingType: "bodyMedium"
        headingGap: 0
    }

    SliderSection {
        heading: "Default"
        Subtitle { text: "Start with default options" }
        Item { implicitHeight: 12 }
        MySlider {
            objectName: "defaultSlider"
            Accessible.name: "Default"
            Layout.fillWidth: true
            from: 0
            to: 100
            divisions: 50
            value: screen.controller.defaultValue
            onValueMoved: value => screen.controller.onDefaultSlider(value)
        }
    }

    SliderSection {
        heading: "Min-Max Slider"
        Subtitle { text: "Set min value, max value and start point" }
        Item { implicitHeight: 12 }
        MyRangeSlider {
            objectName: "minMaxSlider"
            Accessible.name: "Min-Max Slider"
            Layout.fillWidth: true
            from: 100
            to: 1000
            divisions: 18
            first.value: screen.controller.minMaxRange[0]
            second.value: screen.controller.minMaxRange[1]
            labelFormatter: value => String(Math.round(value))
            onRangeMoved: (first, second) => screen.controller.onMinMaxRange(first, second)
        }
    }

    SliderSection {
        heading: "Prefix Slider"
        Subtitle { text: "Showing grid and adding prefix $" }
        Item { implicitHeight: 20 }
        ValueRow {
            objectName: "prefixValues"
            start: screen.controller.noDecimals(screen.controller.prefixRange[0], "$")
            end: screen.controller.noDecimals(screen.controller.prefixRange[1], "$")
        }
        MyRangeSlider {
            objectName: "prefixSlider"
            Accessible.name: "Prefix Slider"
            Layout.fillWidth: true
            from: 100
            to: 1000
            divisions: 50
            first.value: screen.controller.prefixRange[0]
            second.value: screen.controller.prefixRange[1]
            labelFormatter: value => screen.controller.noDecimals(value, "$")
            onRangeMoved: (first, second) => screen.controller.onPrefixRange(first, second)
        }
    }

    SliderSection {
        heading: "Range"
        Subtitle { text: "Set up range with negative values" }
        Item { implicitHeight: 20 }
        ValueRow {
            objectName: "rangeValues"
            start: screen.controller.noDecimals(screen.controller.negativeRange[0], "$")
            end: screen.controller.noDecimals(screen.controller.negativeRange[1], "$")
        }
        MyRangeSlider {
            objectName: "negativeSlider"
            Accessible.name: "Range"
            Layout.fillWidth: true
            from: -1000
            to: 1000
            divisions: 20
            first.value: screen.controller.negativeRange[0]
            second.value: screen.controller.negativeRange[1]
            labelFormatter: value => screen.controller.noDecimals(value, "")
            onRangeMoved: (first, second) => screen.controller.onNegativeRange(first, second)
        }
    }

    SliderSection {
        heading: "Step"
        Subtitle { text: "Increment with specific value only (step)" }
        Item { implicitHeight: 20 }
        ValueRow {
            objectName: "stepValues"
            start: screen.controller.noDecimals(screen.controller.stepRange[0], "$")
            end: screen.controller.noDecimals(screen.controller.stepRange[1], "$")
        }
        MyRangeSlider {
            objectName: "stepRangeSlider"
            Accessible.name: "Step"
            Layout.fillWidth: true
            from: -1000
            to: 1000
            divisions: screen.controller.stepDivisions
            first.value: screen.controller.stepRange[0]
            second.value: screen.controller.stepRange[1]
            labelFormatter: value => screen.controller.noDecimals(value, "")
            onRangeMoved: (first, second) => screen.controller.onStepSlider(first, second)
        }
    }

    SliderSection {
        heading: "Custom Values"
        ValueRow {
            objectName: "monthValues"
            start: screen.controller.monthName(screen.controller.monthRange[0])
            end: screen.controller.monthName(screen.controller.monthRange[1])
        }
        MyRangeSlider {
            objectName: "monthSlider"
            Accessible.name: "Custom Values"
            Layout.fillWidth: true
            from: 0
            to: 11
            divisions: 11
            first.value: screen.controller.monthRange[0]
            second.value: screen.controller.monthRange[1]
            labelFormatter: value => screen.controller.monthName(value)
            onRangeMoved: (first, second) => screen.controller.onMonthRange(first, second)
        }
    }

    RichSection {
        heading: "Label Slider"
        MyRichSlider {
            objectName: "labelSlider"
            Accessible.name: "Label Slider"
            Layout.fillWidth: true
            from: 0
            to: 100
            interval: 20
            showLabels: true
            activeColor: screen.sliderBlue
            value: screen.controller.labelValue
            onValueMoved: value => screen.controller.onLabelSlider(value)
        }
    }

    RichSection {
        heading: "Tick Slider"
        MyRichSlider {
            objectName: "tickSlider"
            Accessible.name: "Tick Slider"
            Layout.fillWidth: true
            from: -50
            to: 50
            interval: 25
            showTicks: true
            showLabels: true
            activeColor: screen.sliderBlue
            value: screen.controller.tickValue
            onValueMoved: value => screen.controller.onTickSlider(value)
        }
    }

    RichSection {
        heading: "Divider Slider"
        MyRichSlider {
            objectName: "dividerSlider"
            Accessible.name: "Divider Slider"
            Layout.fillWidth: true
            from: 0
            to: 100
            interval: 25
            showDividers: true
            activeColor: screen.sliderBlue
            value: screen.controller.dividerValue
            onValueMoved: value => screen.controller.onDividerSlider(value)
        }
    }

    RichSection {
        heading: "Year Slider"
        MyRichSlider {
            objectName: "yearSlider"
            Accessible.name: "Year Slider"
            Layout.fillWidth: true
            dates: true
            from: new Date(2016, 0, 1).getTime()
            to: new Date(2019, 0, 1).getTime()
            interval: 1
            dateIntervalType: "years"
            showTicks: true
            showLabels: true
            activeColor: screen.sliderBlue
            value: screen.controller.yearValue.getTime()
            labelFormatter: value => Qt.formatDateTime(new Date(value), "yyyy")
            tooltipFormatter: value => Qt.formatDateTime(new Date(value), "MMM yyyy")
            onValueMoved: value => screen.controller.onYearSlider(new Date(value))
        }
    }

    RichSection {
        heading: "Hour Slider"
        MyRichSlider {
            objectName: "hourSlider"
            Accessible.name: "Hour Slider"
            Layout.fillWidth: true
            dates: true
            from: new Date(2020, 0, 1, 9, 0).getTime()
            to: new Date(2020, 0, 1, 21, 5).getTime()
            interval: 4
            dateIntervalType: "hours"
            minorTicksPerInterval: 3
            showTicks: true
            showLabels: true
            activeColor: screen.sliderBlue
            value: screen.controller.hourValue.getTime()
            labelFormatter: value => Qt.formatDateTime(new Date(value), "h AP")
            tooltipFormatter: value => Qt.formatDateTime(new Date(value), "h:mm AP")
            onValueMoved: value => screen.controller.onHourSlider(new Date(value))
        }
    }

    RichSection {
        heading: "Step Duration Slider"
        MyRichSlider {
            objectName: "stepDurationSlider"
            Accessible.name: "Step Duration Slider"
            Layout.fillWidth: true
            dates: true
            from: new Date(2010, 0, 1).getTime()
            to: new Date(2020, 0, 1).getTime()
            interval: 2
            dateIntervalType: "years"
            stepYears: 2
            showTicks: true
            showLabels: true
            activeColor: screen.sliderBlue
            value: screen.controller.stepDurationValue.getTime()
            labelFormatter: value => Qt.formatDateTime(new Date(value), "yyyy")
            tooltipFormatter: value => Qt.formatDateTime(new Date(value), "yyyy")
            onValueMoved: value => screen.controller.onDateValue(new Date(value))
        }
    }

    RichSection {
        heading: "Step Slider"
        MyRichSlider {
            objectName: "stepSlider"
            Accessible.name: "Step Slider"
            Layout.fillWidth: true
            from: -10
            to: 10
            interval: 5
            stepValue: 5
            showTicks: true
            showLabels: true
            activeColor: screen.sliderBlue
            value: screen.controller.stepSliderValue
            onValueMoved: value => screen.controller.onStepSliderValue(value)
        }
    }
}
