// Decoding a 5 MB answer of a remote query into a data set, against the same work done the plain
// way: Base64 decoding, zlib, UTF-8 and one QXmlStreamReader pass that reads the schema's column
// names and types, then makes every row a list of its typed values (numbers, flags and dates by
// Qt's own conversions, the rest as texts), each attribute found by its name. The plain way's rows
// must be the data set's, column by column and value by value (the same type and the same value,
// Null where the data set has Null); a difference ends the benchmark with an error. Above one and
// a half times the plain way, measured as a ratio in the same run, is reported as an error.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/remote/UzakSorgu.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

#include <zlib.h>

#include <optional>
#include <string>

namespace nuvri {
namespace {

// A timetable-like data set of about 5 MB: ids, codes, Turkish names, numbers, dates, Nulls.
QByteArray veriKumesi()
{
    QByteArray x =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
        "xmlns:z='#RowsetSchema'>\n<s:Schema id='RowsetSchema'>\n<s:ElementType name='row' content='eltOnly'>\n";
    const char* alanlar[][2] = {{"OgretmenID", "uuid"}, {"CalismaID", "string"}, {"Ogr_Kod", "string"},
                                {"Adi", "string"},      {"Soyadi", "string"},    {"HaftalikSaat", "int"},
                                {"Ucret", "float"},     {"Baslama", "dateTime"}, {"Aktif", "boolean"}};
    for (const auto& a : alanlar)
        x += QByteArray("<s:AttributeType name='") + a[0] + "'><s:datatype dt:type='" + a[1]
             + "'/></s:AttributeType>\n";
    x += "</s:ElementType>\n</s:Schema>\n<rs:data>\n";
    for (int i = 0; x.size() < 5'000'000; ++i) {
        x += "<z:row OgretmenID='{6F9619FF-8B86-D011-B42D-" + QByteArray::number(100000000000LL + i) + "}' CalismaID='C"
             + QByteArray::number(i % 7) + "' Ogr_Kod='O" + QByteArray::number(i) + "' Adi='"
             + QStringLiteral("Şükrü Çağrı %1").arg(i).toUtf8() + "' Soyadi='" + QStringLiteral("Öztürkoğlu").toUtf8()
             + "' HaftalikSaat='" + QByteArray::number(i % 40) + "'";
        if (i % 5)
            x += " Ucret='" + QByteArray::number(1234.5 + i) + "'";
        x += " Baslama='2024-09-0" + QByteArray::number(1 + i % 9) + "T00:00:00' Aktif='" + (i % 2 ? "True" : "False")
             + "'/>\n";
    }
    return x + "</rs:data>\n</xml>";
}

QString cevap(const QByteArray& veri)
{
    QByteArray z(qsizetype(compressBound(uLong(veri.size()))), Qt::Uninitialized);
    uLongf boy = uLongf(z.size());
    compress2(reinterpret_cast<Bytef*>(z.data()), &boy, reinterpret_cast<const Bytef*>(veri.constData()),
              uLong(veri.size()), Z_DEFAULT_COMPRESSION);
    z.resize(qsizetype(boy));
    return QString::number(veri.size()) + u':' + QString::fromLatin1(z.toBase64());
}

// The plain way's result: the column names in the schema's order and every row's values.
struct DuzKume {
    QStringList sutunlar;
    QList<QList<QVariant>> satirlar;
};

// The same value: the same type, and equal (a date-time in the same kind of time too).
bool ayniDeger(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType() || a.isNull() != b.isNull())
        return false;
    if (a.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime() &&
               a.toDateTime().timeSpec() == b.toDateTime().timeSpec();
    return a == b;
}

// Where the plain way's rows differ from the data set's; empty when they hold the same values.
QString fark(uzak::UzakKayitKumesi& kume, const DuzKume& duz)
{
    QStringList adlar;
    for (const uzak::UzakAlan& a : kume.alanlar())
        adlar << a.ad;
    if (adlar != duz.sutunlar)
        return QStringLiteral("columns %1 / %2").arg(duz.sutunlar.join(u','), adlar.join(u','));
    if (kume.RecordCount() != duz.satirlar.size())
        return QStringLiteral("%1 rows / %2").arg(duz.satirlar.size()).arg(kume.RecordCount());
    int satir = 0;
    for (kume.MoveFirst(); !kume.EOF_(); kume.MoveNext(), ++satir) {
        const QList<QVariant>& d = duz.satirlar[satir];
        for (int i = 0; i < adlar.size(); ++i) {
            const QVariant p = kume.deger(adlar[i]);
            if (!ayniDeger(d.value(i), p))
                return QStringLiteral("row %1, %2: %3 (%4) / %5 (%6)")
                    .arg(satir)
                    .arg(adlar[i], d.value(i).toString(),
                         QString::fromLatin1(d.value(i).typeName()), p.toString(),
                         QString::fromLatin1(p.typeName()));
        }
    }
    return {};
}

void BM_CevaptanVeriKumesi(benchmark::State& state)
{
    const QByteArray veri = veriKumesi();
    const QString metin = cevap(veri);
    // Each side keeps its last result for the check after the pairs; the one it replaces goes in
    // its own time, as a result made and dropped would.
    std::optional<QList<uzak::UzakKayitKumesi>> kumeler;
    DuzKume duz;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                QString hata;
                const std::optional<QString> acik = uzak::WSR_CevapCoz(metin, &hata);
                kumeler = uzak::WSR_VeriKumeleriOku(*acik, QString(), &hata, nullptr);
            });
        },
        [&] {
            return bench::secondsOf([&] {
                const QByteArray z =
                    QByteArray::fromBase64(QStringView(metin).mid(metin.indexOf(u':') + 1).toLatin1());
                QByteArray acik(veri.size(), ' ');
                uLongf boy = uLongf(acik.size());
                uncompress(reinterpret_cast<Bytef*>(acik.data()), &boy, reinterpret_cast<const Bytef*>(z.constData()),
                           uLong(z.size()));
                QXmlStreamReader r(QString::fromUtf8(acik));
                QHash<QString, int> sutunlar;
                QStringList adlar;
                QStringList turler;
                QList<QList<QVariant>> satirlar;
                while (!r.atEnd()) {
                    if (r.readNext() != QXmlStreamReader::StartElement)
                        continue;
                    if (r.name() == u"AttributeType") {
                        adlar << r.attributes().value(QStringLiteral("name")).toString();
                        sutunlar.insert(adlar.last(), int(turler.size()));
                        turler << QString();
                    } else if (r.name() == u"datatype") {
                        turler.last() = r.attributes().value(QStringLiteral("dt:type")).toString();
                    } else if (r.name() == u"row") {
                        QList<QVariant> satir(turler.size());
                        for (const QXmlStreamAttribute& a : r.attributes()) {
                            const int i = sutunlar.value(a.name().toString(), -1);
                            if (i < 0)
                                continue;
                            const QString& tur = turler[i];
                            if (tur == u"int")
                                satir[i] = a.value().toLongLong();
                            else if (tur == u"float")
                                satir[i] = a.value().toDouble();
                            else if (tur == u"boolean")
                                satir[i] = a.value().compare(u"true", Qt::CaseInsensitive) == 0;
                            else if (tur == u"dateTime")
                                satir[i] = QDateTime::fromString(a.value().toString(), Qt::ISODate);
                            else
                                satir[i] = a.value().toString();
                        }
                        satirlar << std::move(satir);
                    }
                }
                duz = {std::move(adlar), std::move(satirlar)};
            });
        });
    if (!kumeler || kumeler->isEmpty()) {
        state.SkipWithError("the answer gave no data set");
        return;
    }
    uzak::UzakKayitKumesi& kume = kumeler->first();
    state.counters["rows"] = double(kume.RecordCount());
    state.counters["answer_MB"] = double(metin.size()) / 1e6;
    state.counters["data_MB"] = double(veri.size()) / 1e6;
    if (const QString f = fark(kume, duz); !f.isEmpty()) {
        static std::string neden;
        neden = "the plain way read other values than the data set: " + f.toStdString();
        state.SkipWithError(neden.c_str());
    } else {
        bench::sinirDenetle(state, 1.5, "the data set takes more than 1.5 times the plain way");
    }
}
BENCHMARK(BM_CevaptanVeriKumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace nuvri

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return nuvri::bench::benchmarklariCalistir(argc, argv);
}
