// Catching the previews an action shows modally: each one's pages are taken and the preview
// closed, so the action goes on as if the user had closed it.
#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/PreviewWindow.h"

#include <QApplication>
#include <QList>
#include <QTimer>

#include <functional>

namespace nuvri::test {

inline QList<report::Document> GosterilenOnizlemeler(const std::function<void()>& eylem)
{
    QList<report::Document> belgeler;
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [&belgeler] {
        if (auto* w = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget())) {
            belgeler << w->document();
            w->close();
        }
    });
    bekci.start(20);
    eylem();
    return belgeler;
}

} // namespace nuvri::test
