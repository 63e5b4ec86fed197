/*
 * Reads, creates and stores a user's rights per menu caption, and turns a missing write right into
 * a refusal. Lookups go through one query helper and new rows through one insert helper; the forms
 * without a database argument work on the session's year database and leave their result in the
 * session flags. The write gates without a flag argument read those flags, so they answer for the
 * caption looked up last.
 */
#include "core/startup/Yetkiler.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <vector>

namespace nuvri {

namespace {

// A pair may have several rows; the order by rowid with LIMIT 1 makes the oldest one decide.
// Nothing is returned when the pair has no row, which lets callers tell that apart from a row with
// both rights off.
std::optional<Haklar> oku(db::Database& db, const QString& kullaniciAdi, const QString& programAdi)
{
    const auto satirlar = db.rows(
        QStringLiteral("SELECT GirisHakki, YazmaHakki FROM ProgramHaklari "
                       "WHERE KullaniciAdi = ? AND ProgramAdi = ? ORDER BY rowid LIMIT 1"),
        {kullaniciAdi, programAdi});
    if (satirlar.empty())
        return std::nullopt;
    return Haklar{satirlar.front().value(0).toBool(), satirlar.front().value(1).toBool()};
}

void ekle(db::Database& db, const QString& kullaniciAdi, const QString& programAdi, bool giris,
          bool yazma)
{
    db.execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, "
                              "YazmaHakki) VALUES (?, ?, ?, ?)"),
               {kullaniciAdi, programAdi, giris, yazma});
}

}  // namespace

Haklar YetkiKontrol(db::Database& db, const QString& kullaniciAdi, const QString& programAdi)
{
    if (const auto var = oku(db, kullaniciAdi, programAdi))
        return *var;
    // The granted rights are stored at once, so the next lookup finds a row and an administrator
    // has one to change.
    ekle(db, kullaniciAdi, programAdi, true, true);
    return Haklar{true, true};
}

void YetkiKontrol(const QString& kullaniciAdi, const QString& programAdi)
{
    OturumBilgisi& o = oturum();
    // The flags are cleared before the lookup because it can throw, and the rights of the item
    // looked up before must not stay in force.
    o.gGirisHakki = false;
    o.gYazmaHakki = false;
    const Haklar h = YetkiKontrol(ogrenciDb(), kullaniciAdi, programAdi);
    o.gGirisHakki = h.giris;
    o.gYazmaHakki = h.yazma;
}

Haklar HakOku(db::Database& db, const QString& kullaniciAdi, const QString& programAdi)
{
    return oku(db, kullaniciAdi, programAdi).value_or(Haklar{true, true});
}

void MenuHaklariniKaydet()
{
    OturumBilgisi& o = oturum();
    o.gSonMenuSirasi = kSonKayitliMenuSirasi;
    db::Database& db = ogrenciDb();
    db::Transaction islem(db);
    // The user's rows are read once and each item is looked up among them as the lookup's query
    // would find it: the first row by rowid whose caption the text collation holds equal (a
    // caption stored as anything but text never equals one). Only an item without a row goes
    // through the lookup, which creates its row.
    struct Satir {
        QByteArray baslik; // UTF-8, as the collation compares it
        Haklar haklar;
    };
    std::vector<Satir> satirlar;
    db.eachRow(QStringLiteral("SELECT CAST(ProgramAdi AS BLOB), GirisHakki, YazmaHakki FROM ProgramHaklari "
                              "WHERE KullaniciAdi = ? AND typeof(ProgramAdi) = 'text' ORDER BY rowid"),
               {o.gKullaniciAdi}, [&](const QVariantList& r) {
                   satirlar.push_back({r.at(0).toByteArray(), {r.at(1).toBool(), r.at(2).toBool()}});
               });
    // Orders captions by the Turkish text collation; the sort and the search must use the same
    // order, or the binary search would miss rows.
    const auto once = [](const QByteArray& a, const QByteArray& b) {
        return db::compareTurkish(a.constData(), int(a.size()), b.constData(), int(b.size())) < 0;
    };
    // Equal captions keep their rowid order, so the first of them is the one the query finds.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [&](const Satir& a, const Satir& b) { return once(a.baslik, b.baslik); });
    for (const MenuOgesi& oge : menuOgeleri()) {
        if (oge.sira > o.gSonMenuSirasi)
            continue;
        const QByteArray baslik = oge.baslik.toUtf8();
        // Gives the first row not ordered before the caption. That row may still be a later
        // caption, so the test below also checks that the caption is not ordered before it; only
        // then are the two equal.
        const auto bulunan = std::lower_bound(satirlar.begin(), satirlar.end(), baslik,
                                              [&](const Satir& a, const QByteArray& b) { return once(a.baslik, b); });
        if (bulunan == satirlar.end() || once(baslik, bulunan->baslik)) {
            // Runs inside the transaction opened above, so the rows created here are kept together
            // by the one commit at the end.
            YetkiKontrol(o.gKullaniciAdi, oge.baslik);
            continue;
        }
        // Sets the flags as the single lookup would, so after the loop they hold the rights of the
        // last item handled on either path.
        o.gGirisHakki = bulunan->haklar.giris;
        o.gYazmaHakki = bulunan->haklar.yazma;
    }
    islem.commit();
}

void HaklariKaydet(db::Database& db, const QString& kullaniciAdi, const QList<HakSatiri>& satirlar)
{
    db::Transaction islem(db);
    for (const HakSatiri& s : satirlar) {
        // Deleting first removes every duplicate of the pair, so the row inserted next is the only
        // one a lookup can find. Without the commit below, neither step of any caption is kept.
        db.execute(QStringLiteral("DELETE FROM ProgramHaklari WHERE KullaniciAdi = ? AND ProgramAdi = ?"),
                   {kullaniciAdi, s.programAdi});
        ekle(db, kullaniciAdi, s.programAdi, s.giris, s.yazma);
    }
    islem.commit();
}

void GirisHakkiYokMesaji()
{
    ui::messageBox(QStringLiteral("Programa Giriş Hakkınız Yok. Lütfen Sistem Yetkilisi İle Görüşünüz."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Programa Giriş Yetki Kontrolü"));
}

QString YazmaYetkisiYokMesaji()
{
    return QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
}

namespace {

// Both refusal paths build their message here, so the shown and the returned refusal carry the
// same title and icon.
ui::Message yazmaReddi(const QString& metin)
{
    return ui::Message::ok(metin, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

}  // namespace

bool YazmaHakkiKontrol(bool yazmaHakki, const QString& metin)
{
    if (yazmaHakki)
        return true;
    ui::messageBox(yazmaReddi(metin));
    return false;
}

bool YazmaHakkiKontrol()
{
    return YazmaHakkiKontrol(oturum().gYazmaHakki);
}

std::optional<ui::Message> YazmaHakkiReddi()
{
    if (oturum().gYazmaHakki)
        return std::nullopt;
    return yazmaReddi(YazmaYetkisiYokMesaji());
}

}  // namespace nuvri
