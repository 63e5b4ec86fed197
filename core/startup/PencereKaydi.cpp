#include "core/startup/PencereKaydi.h"

#include <QHash>
#include <QWidget>

namespace nuvri {

namespace {

// Keyed by the name in upper case: window names were written in several cases.
QHash<QString, PencereFabrikasi>& kayitlar()
{
    static QHash<QString, PencereFabrikasi> tablo;
    return tablo;
}

QString anahtar(const QString& ad)
{
    return ad.trimmed().toUpper();
}

}  // namespace

void PencereKaydet(const QString& pencereAdi, PencereFabrikasi fabrika)
{
    kayitlar().insert(anahtar(pencereAdi), std::move(fabrika));
}

bool PencereKayitliMi(const QString& pencereAdi)
{
    return kayitlar().contains(anahtar(pencereAdi));
}

QStringList KayitliPencereler()
{
    QStringList adlar = kayitlar().keys();
    adlar.sort();
    return adlar;
}

QWidget* PencereOlustur(const QString& pencereAdi, QWidget* parent, const QVariantMap& ozellikler)
{
    const auto it = kayitlar().constFind(anahtar(pencereAdi));
    if (it == kayitlar().constEnd() || !*it)
        return nullptr;
    QWidget* pencere = (*it)(parent);
    if (!pencere)
        return nullptr;
    for (auto o = ozellikler.constBegin(); o != ozellikler.constEnd(); ++o)
        pencere->setProperty(o.key().toUtf8().constData(), o.value());
    return pencere;
}

void PencereKayitlariniTemizle()
{
    kayitlar().clear();
}

}  // namespace nuvri
