/*
 * Builds the addresses of the e-Bildirge pages and puts a file into a page's file field by real
 * mouse events. DosyaAlaninaKoy finds the field by script, clicks its middle and lets a temporary
 * file chooser answer with the path. It then asks the page whether the field holds that file.
 * Events are processed while it waits, so other parts of the program can run in between.
 */
#include "jobnotice/ebildirge/EBildirgeSayfalari.h"

#include "core/lib/ImzaliIndirme.h"
#include "jobnotice/tektek/TekTekIslemleri.h"
#include "platform/browser/WebBrowser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPointer>

namespace nuvri::ebildirge {

namespace {

// Makes a script literal by writing a one-element JSON array and cutting off its brackets: the
// text a"b becomes ["a\"b"] and then "a\"b". The quotes are part of the result, so the scripts
// must not add their own.
QString jsMetni(const QString& metin)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{metin}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The file field's script lookup: by id, else by name; only an input of type file.
QString alanBul(const QString& alan)
{
    return QStringLiteral("var e=document.getElementById(%1);"
                          "if(!e||e.tagName!=='INPUT'||e.type!=='file'){e=null;var l=document.getElementsByName(%1);"
                          "for(var i=0;i<l.length;++i) if(l[i].tagName==='INPUT'&&l[i].type==='file'){e=l[i];break;}}")
        .arg(jsMetni(alan));
}

// Returns as soon as bitti() is true or the time is up; the condition is tested first, so a
// finished wait costs nothing. A condition that stays false makes it a plain pause that keeps
// events going.
void olaylariIsle(int ms, const std::function<bool()>& bitti)
{
    QElapsedTimer saat;
    saat.start();
    while (!bitti() && saat.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace

QString EBildirgeAdresi()
{
    const QString ayar = UreticiAyari(QStringLiteral("EBildirgeAdresi")).trimmed();
    return tektek::HttpsAdresi(ayar.isEmpty() ? QStringLiteral("https://ebildirge.sgk.gov.tr") : ayar);
}

QString EBildirgeSayfasi(const QString& yol)
{
    return EBildirgeAdresi() + yol;
}

bool DosyaAlaninaKoy(browser::WebBrowser& web, const QString& alan, const QString& dosya)
{
    bool soruldu = false;
    const QString yol = QFileInfo(dosya).absoluteFilePath();
    web.setFileChooser([&soruldu, yol](const QStringList&) {
        soruldu = true;
        return QStringList{yol};
    });
    // A click before the engine has drawn the page can go unseen: a few tries, each with the
    // field brought into view first.
    for (int deneme = 0; deneme < 3 && !soruldu; ++deneme) {
        const QVariantList yer =
            web.RunScript(QStringLiteral("(function(){%1 if(!e) return null; e.scrollIntoView({block:'center'});"
                                         "var r=e.getBoundingClientRect(); return [r.left+r.width/2, r.top+r.height/2];})()")
                              .arg(alanBul(alan)))
                .toList();
        QPointer<QWidget> alici(web.FocusWidget());
        // A missing field makes the script return null, which gives an empty list instead of two
        // coordinates. Another try would not help, so the loop ends.
        if (yer.size() != 2 || !alici)
            break;
        // The pause after scrolling grows with each try: 100, 300 and then 500 ms.
        olaylariIsle(100 + 200 * deneme, [] { return false; });
        const double olcek = web.ZoomFactor();
        // The script measures in page units, the mouse event in widget units: a middle at (200,
        // 100) with zoom 1.5 is clicked at (300, 150).
        const QPointF nokta(yer.at(0).toDouble() * olcek, yer.at(1).toDouble() * olcek);
        for (const QEvent::Type tur : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Handling the press can destroy the receiving widget; the QPointer is then null and
            // the release is not sent.
            if (!alici)
                break;
            QMouseEvent olay(tur, nokta, alici->mapToGlobal(nokta), Qt::LeftButton,
                             tur == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(alici, &olay);
        }
        olaylariIsle(1500, [&] { return soruldu; });
    }
    // The chooser refers to the local variable soruldu, so it must be taken off before the method
    // returns by whichever path.
    web.setFileChooser({});
    if (!soruldu)
        return false;
    // The field holds the file once the engine has read the answer.
    const QString kontrol = QStringLiteral("(function(){%1 return !!(e&&e.files&&e.files.length===1&&e.files[0].name===%2);})()")
                                .arg(alanBul(alan), jsMetni(QFileInfo(dosya).fileName()));
    bool tuttu = false;
    olaylariIsle(5000, [&] { return tuttu = web.RunScript(kontrol).toBool(); });
    return tuttu;
}

}  // namespace nuvri::ebildirge
