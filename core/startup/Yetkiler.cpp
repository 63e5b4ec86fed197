#include "core/startup/Yetkiler.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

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
    ekle(db, kullaniciAdi, programAdi, true, true);
    return Haklar{true, true};
}

void YetkiKontrol(const QString& kullaniciAdi, const QString& programAdi)
{
    OturumBilgisi& o = oturum();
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
    for (const MenuOgesi& oge : menuOgeleri()) {
        if (oge.sira <= o.gSonMenuSirasi)
            YetkiKontrol(o.gKullaniciAdi, oge.baslik);
    }
    islem.commit();
}

void HaklariKaydet(db::Database& db, const QString& kullaniciAdi, const QList<HakSatiri>& satirlar)
{
    db::Transaction islem(db);
    for (const HakSatiri& s : satirlar) {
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
