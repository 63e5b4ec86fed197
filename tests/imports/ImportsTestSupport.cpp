/*
 * Builds the session and databases that the import tests run in, and writes and reads rows for
 * them as plain text. baglamKur makes the data folder, fills the global session record, and only
 * then creates and opens the databases; TearDown closes them before it resets that record. The row
 * helpers work on whichever database they are given, so tests can seed a table and compare whole
 * rows as strings.
 */
#include "tests/imports/ImportsTestSupport.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>

namespace nuvri::test {

void IceAktarimTesti::baglamKur(const QString& okulNo, const QString& okulAdi, const QString& dersYili)
{
    // A data root whose path needs quoting wherever it is passed on: blanks, Turkish letters,
    // and characters with a meaning in addresses.
    const QString kok = m_tmp.file(QStringLiteral("Okul Verileri #1 %20 Şube?"));
    QDir().mkpath(kok);
    CalismaBaglamiKur(kok);
    OturumBilgisi& o = oturum();
    o.gOkulNo = okulNo;
    o.gOkulAdi = okulAdi;
    o.gDersYili = dersYili;
    // The first four characters are the starting year: "2023-2024" gives 2023.
    o.gIslemYili = dersYili.left(4).toInt();
    o.gIslemAyi = 10;
    o.gIslemAySirasi = 2;
    o.gKullaniciAdi = QStringLiteral("yonetici");
    o.gGirisHakki = true;
    o.gYazmaHakki = true;
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
}

void IceAktarimTesti::TearDown()
{
    TumVeritabanlariniKapat();
    // The assignment below replaces the whole session record, so the path is saved first and put
    // back.
    const QString kok = oturum().gProgramYolu;
    oturum() = OturumBilgisi();
    oturum().gProgramYolu = kok;
}

void satirEkle(db::Database& db, const QString& tablo, const QVariantMap& degerler)
{
    QStringList adlar;
    QStringList yerler;
    QVariantList parametreler;
    // One pass fills the three lists, so name, placeholder and value at the same position belong
    // together.
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
        adlar << QLatin1Char('"') + it.key() + QLatin1Char('"');
        yerler << QStringLiteral("?");
        parametreler << it.value();
    }
    // The three-argument arg() replaces all markers in one pass, so a percent sign in a name is
    // not taken for a marker.
    db.execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                   .arg(tablo, adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
               parametreler);
}

QStringList satirlar(db::Database& db, const QString& sorgu, const QVariantList& parametreler)
{
    QStringList sonuc;
    for (const QVariantList& satir : db.rows(sorgu, parametreler)) {
        QStringList degerler;
        // Bool is turned into 1 or 0 here because QVariant would give "true" or "false".
        for (const QVariant& d : satir)
            degerler << (d.isNull()                          ? QString()
                         : d.typeId() == QMetaType::Bool ? QString::number(d.toBool() ? 1 : 0)
                                                         : d.toString());
        sonuc << degerler.join(QLatin1Char('|'));
    }
    return sonuc;
}

}  // namespace nuvri::test

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace beside
// QString.
void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}
