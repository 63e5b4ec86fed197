/*
 * Draws the state pictures in code, with no image files, and builds the address boxes used by the
 * single-mail windows. The boxes carry fixed object names, by which other code can look them up;
 * EPostaIleDosyaGonder finds "Txt_Konu" this way.
 */
#include "messaging/mail/EPostaPencereParcalari.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace nuvri {

QList<QPixmap> EPostaDurumResimleri()
{
    const auto resim = [](const QColor& renk, int tur) {
        QPixmap p(16, 16);
        // A new pixmap has undefined content; without this fill the corners around the circle
        // could show garbage.
        p.fill(Qt::transparent);
        QPainter boya(&p);
        boya.setRenderHint(QPainter::Antialiasing);
        boya.setPen(Qt::NoPen);
        boya.setBrush(renk);
        boya.drawEllipse(QRectF(1, 1, 14, 14));
        boya.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Kind 1 matches neither branch and stays a plain dot.
        if (tur == 2) {
            boya.drawLine(QPointF(5, 5), QPointF(11, 11));
            boya.drawLine(QPointF(11, 5), QPointF(5, 11));
        } else if (tur == 3) {
            boya.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5.5)}));
        }
        return p;
    };
    // The order is part of the contract: index 0 is being sent, 1 failed, 2 sent.
    return {resim(QColor(0xE0, 0xA0, 0x10), 1), resim(QColor(0xC6, 0x28, 0x28), 2),
            resim(QColor(0x2E, 0x7D, 0x32), 3)};
}

// The boxes are created as children of `ust`, which deletes them; the returned struct only points
// to them.
EPostaKutulari EPostaKutulariniKur(QWidget* ust, QFormLayout* form, QWidget* dosyaSatiri)
{
    EPostaKutulari k;
    k.gonderen = new QComboBox(ust);
    k.gonderen->setObjectName(QStringLiteral("Com_AdSoyad"));
    k.gonderen->setEditable(true);
    // Without this, pressing Enter in the editable box would add the typed text to its list.
    k.gonderen->setInsertPolicy(QComboBox::NoInsert);
    const auto kutu = [ust](const char* ad) {
        auto* e = new QLineEdit(ust);
        e->setObjectName(QString::fromLatin1(ad));
        return e;
    };
    k.kime = kutu("Txt_Kime");
    k.konu = kutu("Txt_Konu");
    k.dosya = kutu("Txt_Dosya");
    form->addRow(QStringLiteral("Gönderen (e-mail)"), k.gonderen);
    form->addRow(QStringLiteral("Kime (e-mail)"), k.kime);
    form->addRow(QStringLiteral("Konu"), k.konu);
    if (dosyaSatiri) {
        auto* satir = new QHBoxLayout;
        satir->addWidget(k.dosya, 1);
        satir->addWidget(dosyaSatiri);
        form->addRow(QStringLiteral("Dosya Adı"), satir);
    } else {
        form->addRow(QStringLiteral("Dosya Adı"), k.dosya);
    }
    return k;
}

} // namespace nuvri
