#include "core/lib/ProgressHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace nuvri {

int IlerlemeYuzdesi(double oran, bool sifirOlabilir)
{
    const int p = static_cast<int>(std::floor(100.0 * oran + 0.5));
    if (p == 0 && !sifirOlabilir)
        return 1;
    return p;
}

QString IlerlemeMetni(double oran, bool sifirOlabilir, int mod)
{
    const int p = IlerlemeYuzdesi(oran, sifirOlabilir);
    if (mod == 0)
        return QString::number(p) + QLatin1Char('%');
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Kayıt Sayısı = ") +
           yerel.toString(p / 100.0, 'f', QLocale::FloatingPointShortest);
}

void IlerlemeGoster(QLabel* kutu, double oran, bool sifirOlabilir, int mod)
{
    if (!kutu)
        return;
    const QColor onRenk(255, 128, 128);
    const QColor arkaRenk(Qt::white);
    const QSize boyut = kutu->contentsRect().size().expandedTo(QSize(1, 1));
    const QString yazi = IlerlemeMetni(oran, sifirOlabilir, mod);

    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(arkaRenk);
    QPainter p(&resim);
    p.setFont(kutu->font());
    const QFontMetrics fm(kutu->font());
    const int w = fm.horizontalAdvance(yazi);
    const int h = fm.height();
    const QRect yaziAlani(qRound(boyut.width() / 2.0 - w / 2.0),
                          qRound(boyut.height() / 2.0 - h / 2.0), w, h);
    p.fillRect(yaziAlani, arkaRenk);
    p.setPen(Qt::black);
    p.drawText(yaziAlani, Qt::AlignLeft | Qt::AlignTop, yazi);
    if (mod == 0 && oran > 0) {
        // Inverting over the caption keeps it readable where the bar covers it: white turns
        // into the bar's colour and the black caption into a dark one.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        const int genislik = static_cast<int>(std::min(1.0, oran) * boyut.width());
        p.fillRect(QRect(0, 0, genislik, boyut.height()), onRenk);
    }
    p.end();

    kutu->setPixmap(QPixmap::fromImage(resim));
    kutu->setAccessibleName(yazi);
    kutu->repaint();
    QCoreApplication::processEvents();
}

void EnterToTab(int tusKodu)
{
    QCoreApplication::processEvents();
    if (tusKodu != Qt::Key_Return && tusKodu != Qt::Key_Enter && tusKodu != 13)
        return;
    QWidget* pencere = QApplication::activeWindow();
    QWidget* odak = QApplication::focusWidget();
    if (!pencere || !odak || odak->window() != pencere)
        return;
    for (QWidget* w = odak->nextInFocusChain(); w && w != odak; w = w->nextInFocusChain()) {
        if (w->window() == pencere && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TumunuSec(QLineEdit* kutu)
{
    if (kutu)
        kutu->selectAll();
}

int ListedeBul(const QStringList& ogeler, const QString& metin)
{
    const QString aranan = metin.left(50).trimmed();
    for (qsizetype i = 1; i < ogeler.size(); ++i) {
        if (ogeler.at(i).left(50).trimmed() == aranan)
            return static_cast<int>(i);
    }
    return 0;
}

int ListedeBul(const QListWidget* liste, const QString& metin)
{
    if (!liste)
        return 0;
    QStringList ogeler;
    for (int i = 0; i < liste->count(); ++i)
        ogeler.append(liste->item(i)->text());
    return ListedeBul(ogeler, metin);
}

}  // namespace nuvri
