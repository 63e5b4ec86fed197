#include "core/settings/EvrakBarkodu.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

constexpr int kKodUzunlugu = 10;

bool rakamlar(const QString& metin)
{
    for (const QChar c : metin) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !metin.isEmpty();
}

// Forms matched by their day; the others by their month.
bool gunlukEslesir(const QString& tur)
{
    return tur == QStringLiteral("01") || tur == QStringLiteral("06") ||
           tur == QStringLiteral("07");
}

bool isletmesiz(const QString& tur)
{
    return tur == QStringLiteral("03") || tur == QStringLiteral("06");
}

// The form's row, opened for editing (no current record when there is none).
db::Recordset formSatiri(db::Database& db, const QString& tur, const QString& adi,
                         const QString& soyadi, const QString& isletme, const QDate& tarih)
{
    QString sql = QStringLiteral(
        "SELECT * FROM EvrakTakibi WHERE Belge_Turu = ? AND Ogretmen_Adi = ? AND "
        "Ogretmen_Soyadi = ? AND (Isletme_Adi = ? OR (Isletme_Adi IS NULL AND ? = '')) AND ");
    QVariantList parametreler{tur, adi, soyadi, isletme, isletme};
    if (gunlukEslesir(tur)) {
        sql += QStringLiteral("substr(Belge_Tarihi, 1, 10) = ?");
        parametreler << tarih.toString(QStringLiteral("yyyy-MM-dd"));
    } else {
        sql += QStringLiteral("Belge_Ayi = ?");
        parametreler << tarih.month();
    }
    return db.openRecordset(sql, db::RecordsetType::Dynaset, parametreler);
}

qint32 enBuyukSayac(db::Database& db, const QString& tur, int okulNo)
{
    qint32 enBuyuk = 0;
    const auto satirlar =
        db.rows(QStringLiteral("SELECT Barkod_Kodu FROM EvrakTakibi WHERE Belge_Turu = ?"), {tur});
    for (const QVariantList& satir : satirlar) {
        const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(NullTrim(satir.at(0)));
        if (b && b->belgeTuru == tur && b->okulNo == okulNo)
            enBuyuk = std::max(enBuyuk, b->sayac);
    }
    return enBuyuk;
}

bool kodKullanimda(db::Database& db, const QString& kod)
{
    return !db.rows(QStringLiteral("SELECT 1 FROM EvrakTakibi WHERE trim(Barkod_Kodu) = ? LIMIT 1"),
                    {kod})
                .empty();
}

void uyar(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

} // namespace

std::optional<EvrakBarkodu> EvrakBarkodCoz(const QString& metin)
{
    const QString kod = metin.trimmed();
    if (kod.size() != kKodUzunlugu || !rakamlar(kod))
        return std::nullopt;
    EvrakBarkodu b;
    b.kod = kod;
    b.belgeTuru = kod.left(2);
    if (kod.at(2) != u'0') {
        b.okulNo = kod.mid(2, 1).toInt();
        b.sayac = kod.mid(3).toInt();
    } else {
        b.okulNo = kod.mid(3, 2).toInt();
        b.sayac = kod.mid(5).toInt();
        if (b.okulNo < 10)
            return std::nullopt;
    }
    if (b.sayac < 1)
        return std::nullopt;
    return b;
}

qint32 EvrakBarkodEnBuyukSayac(int okulNo)
{
    if (okulNo >= 1 && okulNo <= 9)
        return 9999999;
    if (okulNo >= 10 && okulNo <= 99)
        return 99999;
    return 0;
}

QString EvrakBarkodKodu(const QString& belgeTuru, int okulNo, qint32 sayac)
{
    if (belgeTuru.size() != 2 || !rakamlar(belgeTuru) || sayac < 1 ||
        sayac > EvrakBarkodEnBuyukSayac(okulNo))
        return QString();
    if (okulNo <= 9)
        return belgeTuru + QString::number(okulNo) +
               QStringLiteral("%1").arg(sayac, 7, 10, QLatin1Char('0'));
    return belgeTuru + QStringLiteral("0") + QString::number(okulNo) +
           QStringLiteral("%1").arg(sayac, 5, 10, QLatin1Char('0'));
}

QString EvrakBelgeAdi(const QString& belgeTuru)
{
    static const QString adlar[] = {
        QStringLiteral("Günlük Rehberlik Görev Formu"),
        QStringLiteral("Aylık Rehberlik Rapor Formu"),
        QStringLiteral("Koordinatör Öğretmenin Aylık Görev Formu"),
        QStringLiteral("Devam Devamsızlık Bildirme Formu"),
        QStringLiteral("Öğretmen İşletme Öğrenci Takip Formu"),
        QStringLiteral("Koordinatör Öğretmenlerin Haftalık Görev Formu"),
        QStringLiteral("Çırak Öğrenciler İçin Öğretmen Görev Formu"),
    };
    if (belgeTuru.size() != 2 || !rakamlar(belgeTuru))
        return QString();
    const int n = belgeTuru.toInt();
    return n >= 1 && n <= 7 ? adlar[n - 1] : QString();
}

QString EvrakBarkodAl(const QString& belgeTuru, const QString& ogretmenAdi,
                      const QString& ogretmenSoyadi, const QString& isletmeAdi, const QDate& tarih)
{
    if (belgeTuru.isEmpty() || ogretmenAdi.isEmpty() || ogretmenSoyadi.isEmpty() ||
        !tarih.isValid() || (!isletmesiz(belgeTuru) && isletmeAdi.isEmpty()))
        return QString();
    const QString belgeAdi = EvrakBelgeAdi(belgeTuru);
    if (belgeAdi.isEmpty())
        return QString();
    // The monthly duty form belongs to the teacher alone: it is stored, and so matched,
    // without a workplace whatever the caller passed.
    const QString isletme = belgeTuru == QStringLiteral("03") ? QString() : isletmeAdi;

    db::Database& db = ogrenciDb();
    {
        db::Recordset rs = formSatiri(db, belgeTuru, ogretmenAdi, ogretmenSoyadi, isletme, tarih);
        if (!rs.eof()) {
            rs.moveFirst();
            const QString kod = NullTrim(rs.field(QStringLiteral("Barkod_Kodu")));
            if (belgeTuru == QStringLiteral("07")) {
                rs.edit();
                rs.setField(QStringLiteral("Belge_Adi"), belgeAdi);
                rs.update();
            }
            return EvrakBarkodCoz(kod) ? kod : QString();
        }
    }

    bool sayi = false;
    const int okulNo = oturum().gOkulNo.trimmed().toInt(&sayi);
    if (!sayi || EvrakBarkodEnBuyukSayac(okulNo) == 0) {
        uyar(QStringLiteral("Okul numarası (%1) evrak barkoduna sığmıyor (1 ile 99 arasında "
                            "olmalıdır). Evraka barkod verilemedi.")
                 .arg(oturum().gOkulNo));
        return QString();
    }

    db::Transaction islem(db);
    qint32 sayac = enBuyukSayac(db, belgeTuru, okulNo);
    QString kod;
    do {
        kod = EvrakBarkodKodu(belgeTuru, okulNo, ++sayac);
    } while (!kod.isEmpty() && kodKullanimda(db, kod));
    if (kod.isEmpty()) {
        uyar(QStringLiteral("\"%1\" türündeki evraklar için verilebilecek barkod numaraları "
                            "tükendi. Evraka barkod verilemedi.")
                 .arg(belgeAdi));
        return QString();
    }

    db::Recordset rs = formSatiri(db, belgeTuru, ogretmenAdi, ogretmenSoyadi, isletme, tarih);
    if (!rs.eof()) {
        rs.moveFirst();
        rs.edit();
    } else {
        rs.addNew();
        rs.setField(QStringLiteral("Belge_Durumu"), 0);
    }
    rs.setField(QStringLiteral("Belge_Turu"), belgeTuru);
    rs.setField(QStringLiteral("Ogretmen_Adi"), ogretmenAdi);
    rs.setField(QStringLiteral("Ogretmen_Soyadi"), ogretmenSoyadi);
    rs.setField(QStringLiteral("Belge_Tarihi"), tarih);
    rs.setField(QStringLiteral("Belge_Ayi"), tarih.month());
    rs.setField(QStringLiteral("Barkod_Kodu"), kod);
    rs.setField(QStringLiteral("Isletme_Adi"), isletme);
    rs.setField(QStringLiteral("Belge_Adi"), belgeAdi);
    rs.update();
    islem.commit();
    return kod;
}

} // namespace nuvri
