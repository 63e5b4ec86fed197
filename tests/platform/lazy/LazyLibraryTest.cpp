// The libraries opened at their first call: found functions work, a missing library or
// function is named, and libcurl's two calls with a value of any type pass each value whole.
#include "platform/lazy/LazyLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cmath>

using nuvri::lazy::LazyLibrary;

TEST(LazyLibrary, OpensTheLibraryAtTheFirstCallAndNamesWhatIsMissing)
{
    LazyLibrary libm("libm.so.6");
    auto* cosinus = reinterpret_cast<double (*)(double)>(libm.tryFunction("cos"));
    ASSERT_NE(cosinus, nullptr);
    EXPECT_DOUBLE_EQ(cosinus(0.0), 1.0);

    QString hata;
    EXPECT_EQ(libm.tryFunction("nuvri_boyle_bir_islev_yok", &hata), nullptr);
    EXPECT_EQ(hata, QStringLiteral("libm.so.6 kitaplığında nuvri_boyle_bir_islev_yok işlevi yok."));

    LazyLibrary yok("libnuvri-yok.so.9");
    hata.clear();
    EXPECT_EQ(yok.tryFunction("cos", &hata), nullptr);
    EXPECT_TRUE(hata.startsWith(QStringLiteral("libnuvri-yok.so.9 kitaplığı açılamadı: "))) << qPrintable(hata);
    hata.clear();
    EXPECT_EQ(yok.tryFunction("cos", &hata), nullptr); // the failed opening is remembered, with its reason
    EXPECT_TRUE(hata.startsWith(QStringLiteral("libnuvri-yok.so.9 kitaplığı açılamadı: "))) << qPrintable(hata);
}

TEST(LazyLibraryDeathTest, AMissingLibraryEndsTheProgramNamingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            LazyLibrary yok("libnuvri-yok.so.9");
            yok.function("cos");
        },
        "libnuvri-yok.so.9 kitaplığı açılamadı");
}

namespace {

size_t biriktir(char* veri, size_t boyut, size_t adet, void* hedef)
{
    static_cast<QByteArray*>(hedef)->append(veri, qsizetype(boyut * adet));
    return boyut * adet;
}

} // namespace

// Each kind of option (a number, a text, a function, a file offset) and each kind of answer
// reaches libcurl as it was given: a local file read from an offset.
TEST(LazyCurl, PassesEveryKindOfOptionAndAnswerWhole)
{
    QTemporaryDir klasor;
    QFile dosya(QDir(klasor.path()).filePath(QStringLiteral("veri.txt")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("0123456789");
    dosya.close();
    const QByteArray adres = "file://" + QFile::encodeName(dosya.fileName());

    CURL* c = curl_easy_init();
    ASSERT_NE(c, nullptr);
    QByteArray alinan;
    ASSERT_EQ(curl_easy_setopt(c, CURLOPT_URL, adres.constData()), CURLE_OK);
    ASSERT_EQ(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &biriktir), CURLE_OK);
    ASSERT_EQ(curl_easy_setopt(c, CURLOPT_WRITEDATA, &alinan), CURLE_OK);
    ASSERT_EQ(curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, curl_off_t(4)), CURLE_OK);
    ASSERT_EQ(curl_easy_perform(c), CURLE_OK);
    EXPECT_EQ(alinan, "456789");
    curl_off_t indirilen = -1;
    ASSERT_EQ(curl_easy_getinfo(c, CURLINFO_SIZE_DOWNLOAD_T, &indirilen), CURLE_OK);
    EXPECT_EQ(indirilen, 6);

    alinan.clear();
    ASSERT_EQ(curl_easy_setopt(c, CURLOPT_NOBODY, 1L), CURLE_OK);
    ASSERT_EQ(curl_easy_perform(c), CURLE_OK);
    EXPECT_TRUE(alinan.isEmpty());
    curl_easy_cleanup(c);

    EXPECT_STREQ(curl_easy_strerror(CURLE_OK), "No error");
}
