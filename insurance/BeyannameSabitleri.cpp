// Loading the e-declaration constants.
#include "insurance/BeyannameSabitleri.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"

namespace nuvri {

namespace {

// Null counts as 0 before the narrowing to eight bits, so a stored code is expected to lie between
// 0 and 255.
quint8 bayt(const QVariant& v)
{
    return static_cast<quint8>(NullToZero(v));
}

} // namespace

// The record is built on the first call and lives until the program ends, so a reference kept by a
// caller shows the values of a later load.
BeyannameBilgisi& gBeyanname()
{
    static BeyannameBilgisi kayit;
    return kayit;
}

void BeyannameSabitleriniOku()
{
    BeyannameBilgisi& b = gBeyanname();
    db::Database& db = kurumDb();

    // The fields below are taken by position, so the column list and the indexes 0 to 10 must
    // change together.
    const std::vector<QVariantList> sabit = db.rows(
        QStringLiteral("SELECT VERGI_DAIRESI_KODU, SGK_SICIL_NO, DONEM_TIPI, BEYANNAME_KODU, "
                       "SUBE_NO, SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM, TAHAKKUK_NEDENI, "
                       "DATA_YOLU, EBYN_VERSIYON_NO, NACE_FAALIYET_KODU FROM BEYANNAME_SABIT "
                       "ORDER BY _rowid_ LIMIT 1"));
    if (!sabit.empty()) {
        const QVariantList& s = sabit.front();
        b.VergiDairesiKodu = NullTrim(s.at(0));
        b.SgkSicilNo = NullTrim(s.at(1));
        b.DonemTipi = bayt(s.at(2));
        b.DonemTipiYazisi = b.DonemTipi == 0 ? QStringLiteral("aylik") : QStringLiteral("3 aylik");
        b.BeyannameKodu = NullTrim(s.at(3));
        b.SubeNo = NullTrim(s.at(4));
        // Everything but a stored 1, Null and 0 included, becomes 2.
        b.SonrakiAyBeyanVar = bayt(s.at(5)) == 1 ? 1 : 2;
        b.VergiSorumlusuKim = bayt(s.at(6));
        b.VergiSorumlusuYazisi =
            b.VergiSorumlusuKim == 0 ? QStringLiteral("kendisi") : QStringLiteral("diger");
        b.TahakkukNedeni = NullTrim(s.at(7));
        b.DataYolu = NullTrim(s.at(8));
        b.EbynVersiyonNo = NullTrim(s.at(9));
        b.NaceFaaliyetKodu = NullTrim(s.at(10));
    }
    // Stands outside the block above so that it covers an empty table as well as a blank stored
    // code.
    if (b.BeyannameKodu.isEmpty())
        b.BeyannameKodu = QStringLiteral("MUHSGK");

    // Emptied before the loop because a party without a row is skipped there and would otherwise
    // keep the data of an earlier load.
    b.BelgeToplamlari = {};
    b.Mukellefler = {};
    // The index doubles as the TURU looked up: 0, 1, 2 as a rule, but 0, 0, 2 when
    // VergiSorumlusuKim is 0.
    for (int i = 0; i < 3; ++i) {
        // A party that declares for itself is also the party named in the declaration.
        const int tur = i == 1 && b.VergiSorumlusuKim == 0 ? 0 : i;
        const std::vector<QVariantList> satir = db.rows(
            QStringLiteral("SELECT TC_KIMLIK_NO, VERGI_SICIL_NO, TICARET_SICIL_NO, ADI, SOYADI, "
                           "EPOSTA_ADRESI, TELEFON_ALAN_KODU, TELEFON_NO FROM BEYANNAME_MUKELLEF "
                           "WHERE TURU = ?1 ORDER BY TURU, _rowid_ LIMIT 1"),
            {tur});
        if (satir.empty())
            continue;
        const QVariantList& s = satir.front();
        // Stored under i, not tur, so that the repeated party lands in entry 1.
        b.Mukellefler[static_cast<std::size_t>(i)] = {
            NullTrim(s.at(0)), NullTrim(s.at(1)), NullTrim(s.at(2)), NullTrim(s.at(3)),
            NullTrim(s.at(4)), NullTrim(s.at(5)), NullTrim(s.at(6)), NullTrim(s.at(7))};
    }
}

} // namespace nuvri
