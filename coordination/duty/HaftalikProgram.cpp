// Weekly planning of one coordinator teacher.
#include "coordination/duty/HaftalikProgram.h"

#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QMap>

namespace nuvri {

namespace {

// Loads a teacher's week into a grid, edits marked cells and writes the grid back as text masks.
// HaftaTablosuDoldur fills the grid from the busy masks and the duty rows; the four cell
// operations then change it in memory, each through hucrelerde, which drops positions outside the
// week. HaftalikProgramKaydet is the guarded save: it checks the write right and the names, asks
// about dated visits, and then calls HaftalikProgramYaz, which groups the cells by workplace and
// replaces the stored rows. HaftalikProgramYaz asks nothing itself, so a direct call removes dated
// visits without a question.
template <typename Islem>
void hucrelerde(HaftaTablosu& hafta, const HucreListesi& hucreler, Islem&& islem)
{
    for (const auto& [donem, gun] : hucreler)
        if (HaftaTablosu::icinde(donem, gun))
            islem(hafta.hucre(donem, gun));
}

// The duty row of one workplace while the week is written.
struct YeniGorevSatiri {
    // Holds the spelling of the first cell met, by weekday and then by period; cells that differ
    // from it just in case or outer blanks join the same row.
    QString isletme;
    std::array<QString, kHaftaGunSayisi + 1> maske;
    std::array<bool, kHaftaGunSayisi + 1> bayrak{};
};

}  // namespace

int HaftaTablosu::isletmeHucreSayisi(const QString& isletme) const
{
    const QString aranan = TurkceBuyukHarf(isletme.trimmed());
    // An empty name would otherwise match every cell that has no workplace.
    if (aranan.isEmpty())
        return 0;
    int sayi = 0;
    for (int p = 1; p <= kDonemSayisi; ++p)
        for (int g = 1; g <= kHaftaGunSayisi; ++g)
            if (TurkceBuyukHarf(hucre(p, g).isletme.trimmed()) == aranan)
                ++sayi;
    return sayi;
}

HaftaTablosu HaftaTablosuDoldur(db::Database& db, const QString& ad, const QString& soyad)
{
    HaftaTablosu hafta;
    // Without a stored busy record the cells keep their default and stay free.
    if (const auto mesgul = MesgulSaatleri(db, ad, soyad)) {
        for (int g = 1; g <= kHaftaGunSayisi; ++g)
            for (int p = 1; p <= HaftaTablosu::kDonemSayisi; ++p)
                hafta.hucre(p, g).mesgul = DonemIsaretli((*mesgul)[static_cast<size_t>(g)], p);
    }
    for (const GorevSatiri& satir : HaftalikGorevSatirlari(db, ad, soyad)) {
        for (int g = 1; g <= kHaftaGunSayisi; ++g) {
            const QString& maske = satir.programSaati[static_cast<size_t>(g)];
            // ZiyaretleriYaz stores a time span such as "09:00-12:00" in these same columns, so
            // text that is not a mask must not be read as period marks.
            if (!MaskeMi(maske))
                continue;
            for (int p = 1; p <= HaftaTablosu::kDonemSayisi; ++p)
                if (DonemIsaretli(maske, p))
                    hafta.hucre(p, g).isletme = satir.isletme;
        }
    }
    return hafta;
}

void IsletmeyiAta(HaftaTablosu& hafta, const HucreListesi& hucreler, const QString& isletme)
{
    hucrelerde(hafta, hucreler, [&isletme](HaftaHucresi& h) {
        if (!h.mesgul)
            h.isletme = isletme;
    });
}

void IsletmeyiKaldir(HaftaTablosu& hafta, const HucreListesi& hucreler)
{
    hucrelerde(hafta, hucreler, [](HaftaHucresi& h) { h.isletme.clear(); });
}

void HucreleriKapat(HaftaTablosu& hafta, const HucreListesi& hucreler)
{
    hucrelerde(hafta, hucreler, [](HaftaHucresi& h) {
        // A workplace made of blanks counts as none here, just as it does in the save.
        if (!h.mesgul && h.isletme.trimmed().isEmpty())
            h.mesgul = true;
    });
}

void HucreleriAc(HaftaTablosu& hafta, const HucreListesi& hucreler)
{
    hucrelerde(hafta, hucreler, [](HaftaHucresi& h) { h.mesgul = false; });
}

QString DonemEtiketi(int donem, const DersSaatiTablosu& dersSaatleri)
{
    // Checked before the cast: a negative period would turn into a huge index.
    if (donem < 1 || donem > DersSaatiTablosu::kEnFazlaDersSaati)
        return {};
    const QString& bas = dersSaatleri.gDersBaslamaSaati[static_cast<size_t>(donem)];
    const QString& bit = dersSaatleri.gDersBitisSaati[static_cast<size_t>(donem)];
    return bit.isEmpty() ? bas : bas + QStringLiteral(" ") + bit;
}

std::vector<HaftalikIsletme> HaftalikIsletmeler(db::Database& db, const QString& ad, const QString& soyad)
{
    std::vector<HaftalikIsletme> liste;
    const QString ogretmen = OgretmenMetni(ad, soyad);
    for (const QString& isletme : KoordinatorIsletmeleri(db, ogretmen)) {
        // The student count goes by the joined teacher text, the duty row by the separate name and
        // surname, so both forms are needed here.
        HaftalikIsletme s{isletme, KoordinatorOgrenciSay(db, ogretmen, IsletmeSuzgeci::isletmede(isletme)), 0};
        if (const auto satir = HaftalikGorevSatiri(db, ad, soyad, isletme))
            s.haftalikSaat = satir->haftalikSaat();
        liste.push_back(s);
    }
    return liste;
}

int TarihliZiyaretSayisi(db::Database& db, const QString& ad, const QString& soyad)
{
    // The names are compared exactly, like in the DELETE of HaftalikProgramYaz, so the number
    // shown in the question is that of the dated rows which will go. A NULL, empty or blank date
    // is not counted.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = ? AND "
                                    "KG_Soyadi = ? AND trim(coalesce(KG_Gittigi_Tarih, '')) <> ''"),
                     {ad, soyad})
        .toInt();
}

// The grid is first folded in memory into busy masks and one row per workplace; only then is the
// database touched. A workplace in periods 1 and 2 of weekday 3 gives maske[3] = "110000000000000"
// and bayrak[3] = true, while its other weekdays keep masks without marks.
void HaftalikProgramYaz(db::Database& db, const QString& ad, const QString& soyad, const HaftaTablosu& hafta)
{
    std::array<QString, kHaftaGunSayisi + 1> mesgul;
    std::vector<YeniGorevSatiri> gorevler;
    // Stores positions rather than pointers, because push_back may move the rows.
    QMap<QString, size_t> sira;  // workplace (Turkish capitals) -> its row in `gorevler`
    for (int g = 1; g <= kHaftaGunSayisi; ++g) {
        QString& m = mesgul[static_cast<size_t>(g)];
        m = BosMaske(kMesgulMaskeUzunlugu);
        for (int p = 1; p <= HaftaTablosu::kDonemSayisi; ++p) {
            const HaftaHucresi& h = hafta.hucre(p, g);
            if (h.mesgul)
                m = MaskeyeIsaretKoy(m, p, kMesgulMaskeUzunlugu);
            const QString isletme = h.isletme.trimmed();
            if (isletme.isEmpty())
                continue;
            const QString anahtar = TurkceBuyukHarf(isletme);
            if (!sira.contains(anahtar)) {
                sira.insert(anahtar, gorevler.size());
                YeniGorevSatiri yeni{isletme, {}, {}};
                // Every weekday starts as an empty mask, so a day without periods is still written
                // as a mask and not as empty text.
                yeni.maske.fill(BosMaske());
                gorevler.push_back(yeni);
            }
            // Taken after the possible push_back, which could leave an earlier reference dangling.
            YeniGorevSatiri& satir = gorevler[sira.value(anahtar)];
            satir.maske[static_cast<size_t>(g)] = MaskeyeIsaretKoy(satir.maske[static_cast<size_t>(g)], p, kMaskeUzunlugu);
            satir.bayrak[static_cast<size_t>(g)] = true;
        }
    }

    QString gorevAlanlari = QStringLiteral("KG_Adi, KG_Soyadi, KG_Isletme_Adi");
    for (int g = 1; g <= kHaftaGunSayisi; ++g)
        gorevAlanlari += QStringLiteral(", ") + GunBayragiAlani(g) + QStringLiteral(", ") + ProgramSaatiAlani(g);
    // There are 3 name columns and 2 for each of 7 weekdays, 17 in all: one ? stands in the
    // pattern and the repeat adds 2 + 14 = 16.
    const QString gorevEkle = QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (%1) VALUES (?%2)")
                                  .arg(gorevAlanlari, QStringLiteral(", ?").repeated(2 + 2 * kHaftaGunSayisi));

    db::Transaction islem(db);
    db.execute(QStringLiteral("DELETE FROM OgretmenHaftalikZaman WHERE Ogretmen_Adi = ? AND Ogretmen_Soyadi = ?"),
               {ad, soyad});
    // There is no condition on the date, so dated visits go too; that is why HaftalikProgramKaydet
    // counts them first.
    db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = ? AND KG_Soyadi = ?"),
               {ad, soyad});
    // Inserted even for an empty week, which then stores seven masks without marks.
    db.execute(QStringLiteral("INSERT INTO OgretmenHaftalikZaman (Ogretmen_Adi, Ogretmen_Soyadi, Program_Saati1, "
                              "Program_Saati2, Program_Saati3, Program_Saati4, Program_Saati5, Program_Saati6, "
                              "Program_Saati7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {ad, soyad, mesgul[1], mesgul[2], mesgul[3], mesgul[4], mesgul[5], mesgul[6], mesgul[7]});
    for (const YeniGorevSatiri& s : gorevler) {
        QVariantList p{ad, soyad, s.isletme};
        // The values must follow the order of gorevAlanlari: for each weekday the flag first, then
        // the mask.
        for (int g = 1; g <= kHaftaGunSayisi; ++g)
            p << (s.bayrak[static_cast<size_t>(g)] ? QStringLiteral("X") : QString()) << s.maske[static_cast<size_t>(g)];
        db.execute(gorevEkle, p);
    }
    islem.commit();
}

bool HaftalikProgramKaydet(db::Database& db, const QString& ad, const QString& soyad, const HaftaTablosu& hafta)
{
    if (!YazmaHakkiKontrol())
        return false;
    if (ad.trimmed().isEmpty() || soyad.trimmed().isEmpty())
        return false;
    // The count of dated visits stands inside the try as well, so a failed read is reported like a
    // failed write.
    try {
        if (const int tarihli = TarihliZiyaretSayisi(db, ad, soyad); tarihli > 0) {
            const QString soru =
                QStringLiteral("%1 adlı öğretmenin tarih tarih girilmiş %2 işletme ziyareti var. Haftalık program "
                               "kaydedilirse bu ziyaret kayıtları silinecek.\n\nHaftalık program kaydedilsin mi?")
                    .arg(OgretmenMetni(ad, soyad))
                    .arg(tarihli);
            if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Warning, QStringLiteral("Görev Çizelgesi"), 2) !=
                ui::Answer::Yes)
                return false;
        }
        // Created after the question, so the busy cursor does not show while the user is deciding.
        ui::BusyCursor kum;
        HaftalikProgramYaz(db, ad, soyad, hafta);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Haftalık program kaydedilemedi."), e);
        return false;
    }
    return true;
}

}  // namespace nuvri
