// What a later launch of the program hands the running copy, and the
// arguments it starts with: lines of the input are the arguments. The
// single-instance message, the norvale: address through the router (deep
// focus minutes included), the demonstration case and gallery commands, and
// the widget program's commands. Each leads somewhere known or nowhere.
#include "FuzzInput.h"
#include "core/base/Prefs.h"
#include "core/focus/NVFocusPresets.h"
#include "core/install/DemoTestBuild.h"
#include "core/shell/AppRouter.h"
#include "gui/demo/DemoCommands.h"
#include "gui/shell/AppDelegate.h"
#include "platform/SingleInstance.h"
#include "widgetext/WidgetDesktop.h"

#include <QApplication>
#include <QUrl>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QApplication>();
    static nv::AppDelegate delegate;
    static const auto prefs = nv::Prefs::inMemory({});
    static nv::WidgetDesktop* widgets = [] {
        nv::AppDelegate::followPurchase = [](const nv::MoneyCurrency&, auto, auto) {};
        nv::AppDelegate::offeredDeepLengths = [] { return std::optional<QList<int>>(QList<int>{25, 50, 90}); };
        nv::AppDelegate::openDashboardAction = [] {};
        nv::WidgetDesktop::Options options;
        options.file = [] { return std::optional<QString>(); };
        options.open = [](const QUrl&) {};
        options.lastRemoved = [] {};
        options.autostart = [](bool) {};
        return new nv::WidgetDesktop(*prefs, options);
    }();

    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QStringList arguments = QString::fromUtf8(bytes).split(u'\n');
    (void)nv::platform::SingleInstance::overCaps(nv::platform::SingleInstance::encode(arguments));
    if (nv::platform::SingleInstance::whyTooLong(arguments).isEmpty())
        std::abort();
    if (const auto handed = nv::platform::SingleInstance::decode(nv::platform::SingleInstance::encode(arguments)))
        if (handed->size() > nv::platform::SingleInstance::kMaxArguments)
            std::abort();

    for (const QString& text : arguments) {
        const QUrl url(text, QUrl::StrictMode);
        (void)nv::AppRouter::destination(url);
        if (const auto minutes = nv::NVFocusPresets::minutes(url, {25, 50, 90}); minutes && !QList<int>{25, 50, 90}.contains(*minutes))
            std::abort();
        (void)nv::DemoTestBuild::caseFrom(text);
    }
    (void)nv::AppDelegate::urlArgument(arguments);
    delegate.handleArguments(arguments);
    // The gallery is a window of its own: asked for only by its one fixed word.
    (void)nv::DemoCommands::take(arguments);
    widgets->handle(arguments);
    // The dashboard a handled address asks for waits for an event loop this run never has.
    QCoreApplication::removePostedEvents(nullptr);
    nv::AppRouter::shared().resetForTests();
    return 0;
}
