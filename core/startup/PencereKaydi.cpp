/*
 * Keeps a table from window name to factory and builds windows from it on demand. PencereOlustur
 * is the path through it: find the entry, reuse the live single instance or call the factory, then
 * set the properties. The table holds instances only through QPointer, so a window destroyed
 * elsewhere turns into null and is made anew at the next request.
 */
#include "core/startup/PencereKaydi.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace nuvri {

namespace {

struct PencereKaydi {
    PencereFabrikasi fabrika;
    bool tek = false;
    QPointer<QWidget> ornek;  // the instance of a single-instance window, while it lives
};

// Keyed by the name in upper case: window names were written in several cases.
QHash<QString, PencereKaydi>& kayitlar()
{
    static QHash<QString, PencereKaydi> tablo;
    return tablo;
}

QString anahtar(const QString& ad)
{
    return ad.trimmed().toUpper();
}

}  // namespace

// Registering a name again replaces its entry; the last registration counts.
void PencereKaydet(const QString& pencereAdi, PencereFabrikasi fabrika)
{
    kayitlar().insert(anahtar(pencereAdi), PencereKaydi{std::move(fabrika), false, {}});
}

void TekPencereKaydet(const QString& pencereAdi, PencereFabrikasi fabrika)
{
    kayitlar().insert(anahtar(pencereAdi), PencereKaydi{std::move(fabrika), true, {}});
}

bool PencereKayitliMi(const QString& pencereAdi)
{
    return kayitlar().contains(anahtar(pencereAdi));
}

bool TekPencereMi(const QString& pencereAdi)
{
    const auto it = kayitlar().constFind(anahtar(pencereAdi));
    return it != kayitlar().constEnd() && it->tek;
}

QStringList KayitliPencereler()
{
    QStringList adlar = kayitlar().keys();
    adlar.sort();
    return adlar;
}

QWidget* PencereOlustur(const QString& pencereAdi, QWidget* parent, const QVariantMap& ozellikler)
{
    const QString ad = anahtar(pencereAdi);
    const auto it = kayitlar().constFind(ad);
    if (it == kayitlar().constEnd() || !it->fabrika)
        return nullptr;
    // Read before the factory runs, because a registration made inside it can invalidate the
    // iterator.
    const bool tek = it->tek;
    QWidget* pencere = tek ? it->ornek.data() : nullptr;
    if (!pencere) {
        // A factory may register windows itself: the table is looked up again afterwards.
        const PencereFabrikasi fabrika = it->fabrika;
        pencere = fabrika(parent);
        if (!pencere)
            return nullptr;
        if (tek)
            kayitlar()[ad].ornek = pencere;
    }
    // Done on every call, so a reused single instance takes the new values and keeps the
    // properties not named here.
    for (auto o = ozellikler.constBegin(); o != ozellikler.constEnd(); ++o)
        pencere->setProperty(o.key().toUtf8().constData(), o.value());
    return pencere;
}

bool TekPencereOrnegiMi(const QWidget* pencere)
{
    // Must come first: an entry whose instance is gone holds null and would match.
    if (!pencere)
        return false;
    for (const PencereKaydi& k : std::as_const(kayitlar())) {
        if (k.tek && k.ornek.data() == pencere)
            return true;
    }
    return false;
}

void PencereKayitlariniTemizle()
{
    for (PencereKaydi& k : kayitlar())
        delete k.ornek.data();
    kayitlar().clear();
}

}  // namespace nuvri
