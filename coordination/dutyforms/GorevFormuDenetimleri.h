// Small control makers the duty-form windows share: each control gets its object name, which
// the window tests and the layout of the old forms go by.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/GorevFormuOrtak.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace nuvri {

inline QCheckBox* GorevKutusu(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* k = new QCheckBox(metin, ust);
    k->setObjectName(ad);
    return k;
}

inline QRadioButton* GorevSecenegi(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* r = new QRadioButton(metin, ust);
    r->setObjectName(ad);
    return r;
}

// The two notes of the windows that print for one or several ticked teachers: with several the
// workplace ticks are not used, with one those on screen are. Dark red, wrapped.
inline QList<QLabel*> IsletmeSecimiNotlari(QWidget* ust)
{
    QList<QLabel*> notlar;
    for (const QString& metin :
         {QStringLiteral("BİRDEN FAZLA ÖĞRETMEN SEÇİLİ OLDUĞUNDA İŞLETME SEÇİMİ YAPILMAZ."),
          QStringLiteral("TEK ÖĞRETMEN SEÇİLİ OLDUĞUNDA EKRANDA GÖZÜKEN İŞLETMELER İÇİN İŞLEM YAPILIR. TEK ÖĞRETMENDE "
                         "İŞLETME SEÇİMİ YAPTIĞINIZDA BUNA DİKKAT EDİNİZ.")}) {
        auto* l = new QLabel(metin, ust);
        l->setWordWrap(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::darkRed);
        l->setPalette(p);
        notlar << l;
    }
    return notlar;
}

// A tick cell's text.
inline QString IsaretMetni(bool isaretli)
{
    return isaretli ? QStringLiteral("1") : QStringLiteral("0");
}

// The teacher grid of the monthly and weekly duty forms: tick, first name, "SOYADI", an empty
// column, "ALANI", "SEMT KODU", "E-POSTA", "PDF FİLE".
inline grid::SpreadGrid* GorevFormuOgretmenIzgarasi(QWidget* ust, const QString& ad)
{
    return CizelgeIzgarasi(ust, ad,
                           {QString(), QStringLiteral("ADI"), QStringLiteral("SOYADI"), QString(), QStringLiteral("ALANI"),
                            QStringLiteral("SEMT KODU"), QStringLiteral("E-POSTA"), QStringLiteral("PDF FİLE")},
                           {3, 14, 14, 1, 22, 10, 24, 40}, true);
}

// A teacher's row in that grid.
inline QStringList GorevFormuOgretmenHucreleri(const GorevFormuOgretmeni& o)
{
    return {IsaretMetni(o.isaretli), o.adi, o.soyadi, QString(), o.alan, o.semt, o.eposta, o.pdfYolu};
}

}  // namespace nuvri
