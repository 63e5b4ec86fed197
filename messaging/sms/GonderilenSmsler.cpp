/*
 * Reads the sending log back as batches and as the recipient messages of one batch, and prepares
 * the resend of those that did not go out. A batch's kayitId leads to its detail rows, these rows
 * give the session ids and the resend rows, and each resend row keeps the id of the log row it
 * came from. After the send, the indexes of the accepted rows are turned back into those ids and
 * the old rows are deleted. Nothing is kept between calls: the state lives in the database and in
 * the lists passed along.
 */
#include "messaging/sms/GonderilenSmsler.h"

#include "core/lib/TextHelpers.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMetinleri.h"

namespace nuvri {

bool SmsGonderimPaketi::ajanda() const
{
    // Surrounding blanks and letter case are ignored, so " a" counts as well as "A".
    return mesajKodu.trimmed().compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0;
}

// The inner query filters and sums per KayitID, while the four lookups search by KayitID alone.
// They must keep the same ORDER BY, otherwise a batch could show the result of one log row beside
// the date of another.
QList<SmsGonderimPaketi> SmsGonderimPaketleri(db::Database& smsDb, const QString& okulNo, const QString& dersYili)
{
    // Each batch with its first log row (by SessionID) in one statement.
    const auto satirlar = smsDb.rows(
        QStringLiteral("SELECT g.KayitID, g.toplam, "
                       "(SELECT Sonuc FROM SMSLog WHERE KayitID = g.KayitID ORDER BY SessionID LIMIT 1), "
                       "(SELECT Tarih FROM SMSLog WHERE KayitID = g.KayitID ORDER BY SessionID LIMIT 1), "
                       "(SELECT MesajMethod FROM SMSLog WHERE KayitID = g.KayitID ORDER BY SessionID LIMIT 1), "
                       "(SELECT MesajTuru FROM SMSLog WHERE KayitID = g.KayitID ORDER BY SessionID LIMIT 1) "
                       "FROM (SELECT KayitID, sum(MesajSayisi) AS toplam FROM SMSLog "
                       "WHERE (ProgramKodu = ? AND AktifKurum = ? AND AktifDonem = ?) OR MesajTuru = 'A' "
                       "GROUP BY KayitID) g ORDER BY g.KayitID DESC"),
        {smsAyarlari().gProgramKodu, okulNo.trimmed(), dersYili.trimmed()});
    QList<SmsGonderimPaketi> liste;
    liste.reserve(qsizetype(satirlar.size()));
    // The columns are read by position, so a change to the SELECT list has to be followed here.
    for (const QVariantList& s : satirlar) {
        SmsGonderimPaketi p;
        p.kayitId = NullTrim(s[0]);
        p.mesajSayisi = s[1].toLongLong();
        p.sonuc = NullTrim(s[2]);
        p.tarih = s[3].toDateTime();
        p.method = int(NullToZero(s[4]));
        p.mesajKodu = NullTrim(s[5]);
        p.mesajTuruAdi = SMSKodAdi(p.mesajKodu, 1);
        liste << p;
    }
    return liste;
}

QString SmsTarihMetni(const QDateTime& tarih)
{
    // An invalid date gives an empty text; 5 March 2024, 14:07:09 gives "05.03.2024 14:07:09".
    return tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
}

QList<SmsGonderilenMesaj> SmsGonderimDetayi(db::Database& smsDb, const QString& kayitId)
{
    // KayitID has two meanings here: inside the subquery it is the send-run id of SMSLog, in the
    // outer query the row id of SMSDetay.
    const auto satirlar = smsDb.rows(
        QStringLiteral("SELECT Sonuc, OgrNo, MebsisNo, Ad, Soyad, Sinif, VeliStatu, Telefon, Mesaj, SessionID, KayitID "
                       "FROM SMSDetay WHERE SessionID IN (SELECT SessionID FROM SMSLog WHERE KayitID = ?) "
                       "ORDER BY KayitID"),
        {kayitId});
    QList<SmsGonderilenMesaj> liste;
    liste.reserve(qsizetype(satirlar.size()));
    for (const QVariantList& s : satirlar) {
        SmsGonderilenMesaj m;
        m.sonuc = NullTrim(s[0]);
        // Must be set before the number below, because ogretmen() decides by veliStatu which
        // column that comes from.
        m.veliStatu = NullTrim(s[6]);
        m.numara = m.ogretmen() ? NullTrim(s[2]) : QString::number(qint64(NullToZero(s[1])));
        m.ad = NullTrim(s[3]);
        m.soyad = NullTrim(s[4]);
        m.sinif = NullTrim(s[5]);
        m.kimeAdi = SMSKodAdi(m.veliStatu, 2);
        m.telefon = NullTrim(s[7]);
        m.mesaj = NullTrim(s[8], kirpmadan).toString();
        m.oturumNo = NullTrim(s[9]);
        m.detayId = qint64(NullToZero(s[10]));
        liste << m;
    }
    return liste;
}

QStringList SmsOturumlari(const QList<SmsGonderilenMesaj>& mesajlar)
{
    // A list with a linear search keeps the order of first appearance: sessions B, A, B give B, A.
    QStringList oturumlar;
    for (const SmsGonderilenMesaj& m : mesajlar)
        if (!oturumlar.contains(m.oturumNo))
            oturumlar << m.oturumNo;
    return oturumlar;
}

SmsTekrarGonderim SmsTekrarGonderilecekler(const QList<SmsGonderilenMesaj>& mesajlar)
{
    SmsTekrarGonderim g;
    for (const SmsGonderilenMesaj& m : mesajlar) {
        // Only an exact "1" is passed over; an empty result or any other status is sent again.
        if (m.sonuc == u"1")
            continue;
        SmsSatiri s;
        s[1] = m.numara;
        s[2] = m.ad;
        s[3] = m.soyad;
        s[4] = m.sinif;
        s[5] = m.veliStatu;
        s[6] = m.telefon;
        s[7] = m.mesaj;
        // Both lists grow together, so index i means the same message in each;
        // SmsTekrarGonderilenleriSil relies on this.
        g.satirlar << s;
        g.detayIdleri << m.detayId;
    }
    return g;
}

void SmsTekrarGonderilenleriSil(db::Database& smsDb, const SmsTekrarGonderim& gonderim,
                                const QList<int>& kabulEdilenler)
{
    QVariantList idler;
    // An index outside the list is ignored. With detayIdleri 41, 42, 43 and accepted rows 0 and 2,
    // the ids 41 and 43 are deleted.
    for (const int i : kabulEdilenler)
        if (i >= 0 && i < gonderim.detayIdleri.size())
            idler << gonderim.detayIdleri[i];
    // Without this return the statement would hold one placeholder and no value to bind to it.
    if (idler.isEmpty())
        return;
    // One placeholder per id: three ids give "?, ?, ?".
    QString yerler = QStringLiteral("?");
    for (qsizetype i = 1; i < idler.size(); ++i)
        yerler += QStringLiteral(", ?");
    smsDb.execute(QStringLiteral("DELETE FROM SMSDetay WHERE KayitID IN (%1)").arg(yerler), idler);
}

} // namespace nuvri
