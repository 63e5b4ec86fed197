// Small control makers the duty-form windows share: each control gets its object name, which
// the window tests and the layout of the old forms go by.
#pragma once

#include <QCheckBox>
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

inline QPushButton* GorevDugmesi(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(ad);
    return d;
}

// A tick cell's text.
inline QString IsaretMetni(bool isaretli)
{
    return isaretli ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace nuvri
