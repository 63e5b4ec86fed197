// The payroll month, its schools and the collection of its workplaces.
#include "payroll/contribution/KatkiDonemi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiCakismasi.h"
#include "platform/db/Database.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace nuvri {

// Turns the stored state of the working month into what the payroll calculates on. Nine-character
// code strings are converted to and from school numbers, and the month's state then decides which
// schools are ticked. The ticked schools are visited through an OkulGecisi, and their workplaces
// run into one KatkiIsletmeListesi, which merges equal names. Year, month and open databases come
// from shared session state, so a school's own tables may be read only after the switch to it has
// succeeded.
QString KurumKodlariYap(const std::vector<int>& okulNolari)
{
    // Each number has its fixed place and the rest stay blank: schools 3 and 1 give "1 3" followed
    // by six spaces. Repeated numbers change nothing, and numbers outside 1 to 9 are dropped
    // because they have no place.
    QString kodlar(9, u' ');
    for (int no : okulNolari)
        if (no >= 1 && no <= 9)
            kodlar[no - 1] = QChar(u'0' + no);
    return kodlar;
}

std::vector<int> KurumKodlariOkullari(const QString& kurumKodlari)
{
    std::vector<int> okullar;
    for (int i = 0; i < 9 && i < kurumKodlari.size(); ++i) {
        // The digit itself names the school, not its position, so "13" and "1 3" both give 1 and
        // 3. Blanks and other characters are passed over.
        const QChar c = kurumKodlari.at(i);
        if (c >= u'1' && c <= u'9')
            okullar.push_back(c.unicode() - u'0');
    }
    return okullar;
}

KatkiDonemi KatkiDonemiOku()
{
    // The state shown and the lock row the presses compare with come from one state of the
    // file: a lock another clerk commits between the two reads would otherwise be taken for
    // what this window showed.
    const db::ReadTransaction okuma(kurumDb());
    // Must run before the fields are copied below, as it loads the shared month state they are
    // taken from.
    KatkiPayiBilgisiYukle();
    const KatkiPayiAyi& k = katkiPayiAyi();
    KatkiDonemi d;
    d.kilitli = k.gKatkiKurumVar;
    d.kurumKodlari = k.gKatkiKurumKodlari;
    d.odemeYapildi = k.gKatkiOdemeYapildi;
    d.kilit = KatkiKilidiOku(kurumDb(), QStringLiteral("KatkiPaylariKurumlari"));
    // A locked month shows the options it was computed and locked with.
    if (d.kilitli)
        d.secenekler = d.kilit.secenekler;
    return d;
}

std::vector<KatkiOkulu> KatkiOkullariniOku(const KatkiDonemi& donem)
{
    const OturumBilgisi& o = oturum();
    const std::vector<int> kilitliOkullar = KurumKodlariOkullari(donem.kurumKodlari);
    std::vector<KatkiOkulu> okullar;
    OkulGecisi gecis;
    const QMap<int, QString> liste = OkulListesi(kurumDb(), o.gDersYili);
    for (auto it = liste.cbegin(); it != liste.cend(); ++it) {
        KatkiOkulu okul;
        okul.okulNo = it.key();
        okul.okulAdi = it.value();
        okul.veritabaniVar =
            OkulGecisi::YilVeritabaniVar(QString::number(okul.okulNo), o.gDersYili);
        if (donem.kilitli)
            okul.isaretli = std::find(kilitliOkullar.begin(), kilitliOkullar.end(), okul.okulNo) !=
                            kilitliOkullar.end();
        else
            okul.isaretli = okul.kodaSigar();
        // Reached for unticked schools too, since the list shows their amounts as well. A school
        // that cannot be opened stays in the list with its amounts untouched.
        if (okul.veritabaniVar && gecis.OkulaGec(QString::number(okul.okulNo))) {
            const DonemAyTablosu& t = donemAyTablosu();
            // Guards the index: the month's place in the table is used only when the school now
            // open has that month.
            if (AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi))) {
                const int sira = o.gIslemAySirasi;
                okul.kucukUcret = t.gKucukIsletmeOdenecekUcret[sira];
                okul.kucukKatki = t.gKucukIsletmeDevletKatkisi[sira];
                okul.buyukUcret = t.gBuyukIsletmeOdenecekUcret[sira];
                okul.buyukKatki = t.gBuyukIsletmeDevletKatkisi[sira];
            }
        }
        okullar.push_back(okul);
    }
    return okullar;
}

QString OkulKodaSigmazMesaji(const KatkiOkulu& okul)
{
    // The name is put in last, so a percent sign in it cannot be taken for a placeholder.
    return QStringLiteral(
               "%1 numaralı okul (%2) katkı payı hesabına alınamaz.\n"
               "Dönemin kurum kodları yalnız 1 ile 9 arasında numaralanmış okulları tutabilir.")
        .arg(okul.okulNo)
        .arg(okul.okulAdi);
}

bool IsletmeKatkiKaydiYok(const QString& isletmeAdi)
{
    // A matching row yields 1 and no row yields a null value, so null means nothing is stored. The
    // name is compared as given; callers here pass it trimmed.
    const OturumBilgisi& o = oturum();
    return kurumDb()
        .scalar(
            QStringLiteral("SELECT 1 FROM IsletmeKatkiPaylari WHERE IslemYili = ? AND IslemAyi = ? "
                           "AND IsletmeAdi = ? LIMIT 1"),
            {o.gIslemYili, o.gIslemAyi, isletmeAdi})
        .isNull();
}

void KatkiIsletmeListesi::okulunIsletmeleriniEkle(const KatkiOkulu& okul, bool kilitli,
                                                  const KatkiIlerlemesi& ilerleme)
{
    // A workplace without a type is no public one; one without the refusal flag wants its
    // contribution.
    QString sorgu = QStringLiteral(
        "SELECT K_Adi, K_SGK_Sicil_No, K_VergiNo, K_BankaID, K_BankaIbanNo, K_Personel_Sayisi, "
        "K_HesapSahibi, K_HesapTCKimlikNo, K_HesapSecimi, K_KatkiPayiIstemiyor FROM "
        "isletme_Bilgisi "
        "WHERE coalesce(K_isletme_Tipi, '') <> '1' AND trim(coalesce(K_Adi, '')) <> ''");
    // An open month drops the workplaces that declined already in the query. A locked month must
    // read them, because only the stored rows can tell whether they were part of it.
    if (!kilitli)
        sorgu += QStringLiteral(" AND coalesce(K_KatkiPayiIstemiyor, 0) <> 1");
    sorgu += QStringLiteral(" ORDER BY K_Adi");
    // Many workplaces keep their account at one bank: each bank's name and branch read once.
    QHash<qint32, QString> bankaMetinleri;
    for (const QVariantList& s : ogrenciDb().rows(sorgu)) {
        KatkiIsletmesi i;
        i.ad = NullTrim(s.at(0));
        if (ilerleme.metin)
            ilerleme.metinYaz(okul.kurumAdi() + QStringLiteral(" (") + i.ad + QStringLiteral(") "));
        // The lookup in Kurum.mdb runs only for workplaces that declined, thanks to the order of
        // the conditions.
        if (kilitli && NullToZero(s.at(9)) == 1 && IsletmeKatkiKaydiYok(i.ad))
            continue;
        i.sgkNo = NullTrim(s.at(1));
        i.vergiNo = NullTrim(s.at(2));
        const auto bankaId = static_cast<qint32>(NullToZero(s.at(3)));
        auto banka = bankaMetinleri.constFind(bankaId);
        if (banka == bankaMetinleri.cend()) {
            // Banka_Bul leaves its answer in the shared workplace card, so the text is taken from
            // there at once, before another lookup can replace it.
            Banka_Bul(bankaId);
            banka = bankaMetinleri.insert(bankaId, isletmeKarti().gBankaAdiSubesi.trimmed());
        }
        i.bankaMetni = *banka;
        i.iban = NullTrim(s.at(4));
        i.personelSayisi = static_cast<qint64>(NullToZero(s.at(5)));
        i.hesapSahibi = NullTrim(s.at(6));
        i.hesapTcKimlikNo = NullTrim(s.at(7));
        i.hesapSecimi = static_cast<int>(NullToZero(s.at(8)));
        ekle(i);
    }
}

void KatkiIsletmeListesi::ekle(const KatkiIsletmesi& i)
{
    const auto bulunan = m_sira.constFind(i.ad);
    if (bulunan == m_sira.cend()) {
        // The size before the append is the index of the new entry. Indexes stay valid when the
        // vector grows, where pointers would not.
        m_sira.insert(i.ad, m_isletmeler.size());
        m_isletmeler.push_back(i);
        return;
    }
    KatkiIsletmesi& k = m_isletmeler[*bulunan];
    // Counts are not added up: 12 at one school and 8 at another give 12.
    k.personelSayisi = std::max(k.personelSayisi, i.personelSayisi);
    // The pairs hold pointers, so the assignment reaches the listed entry itself. Each text is
    // filled independently, and the first non-empty one stays, which makes the order of the
    // schools matter.
    for (auto [hedef, kaynak] :
         {std::pair{&k.sgkNo, &i.sgkNo}, std::pair{&k.vergiNo, &i.vergiNo},
          std::pair{&k.iban, &i.iban}, std::pair{&k.bankaMetni, &i.bankaMetni},
          std::pair{&k.hesapSahibi, &i.hesapSahibi},
          std::pair{&k.hesapTcKimlikNo, &i.hesapTcKimlikNo}})
        if (hedef->isEmpty())
            *hedef = *kaynak;
    if (k.hesapSecimi == 0)
        k.hesapSecimi = i.hesapSecimi;
}

std::vector<KatkiIsletmesi> KatkiIsletmeleriniTopla(const std::vector<KatkiOkulu>& okullar,
                                                    bool kilitli, const KatkiIlerlemesi& ilerleme)
{
    ilerleme.etiketYaz(QStringLiteral("İŞLETMELER BULUNUYOR"));
    KatkiIsletmeListesi liste;
    OkulGecisi gecis;
    // A school that does not take part is never switched to, and one whose switch fails adds
    // nothing. The list outlives each switch, so a name met at a second school merges with the
    // first.
    for (const KatkiOkulu& okul : okullar)
        if (okul.katilir() && gecis.OkulaGec(QString::number(okul.okulNo)))
            liste.okulunIsletmeleriniEkle(okul, kilitli, ilerleme);
    return liste.isletmeler();
}

} // namespace nuvri
