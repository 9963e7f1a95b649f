// Precompiled for the test programs: the application's set plus Qt Test and
// the Qt headers the tests use most.
#pragma once

#include "pch_app.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
