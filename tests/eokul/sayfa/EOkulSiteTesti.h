// The stand-in MEBBİS and e-Okul site of the page-layer tests, made once per test program: the
// embedded browser can trust only one test authority per process.
#pragma once

#include "tests/servers/EOkulSite.h"
#include "tests/servers/SgkSite.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace nuvri::eokul {

struct EOkulSiteOrtami {
    QTemporaryDir klasor;
    test::TestAuthority otorite;
    QString guven;
    std::unique_ptr<test::LocalEOkulSite> site;

    EOkulSiteOrtami()
    {
        QDir().mkpath(klasor.filePath(QStringLiteral("ca")));
        otorite = test::TestAuthority::make(klasor.filePath(QStringLiteral("ca")));
        guven = otorite.error.isEmpty() ? test::TrustAuthorityInBrowser(otorite) : otorite.error;
        site = std::make_unique<test::LocalEOkulSite>(klasor.filePath(QStringLiteral("site")), otorite);
    }

    // Ended with the application (its server process and folder go before Qt does).
    static EOkulSiteOrtami& al()
    {
        static EOkulSiteOrtami* ortam = nullptr;
        if (!ortam) {
            ortam = new EOkulSiteOrtami;
            qAddPostRoutine([] {
                delete ortam;
                ortam = nullptr;
            });
        }
        return *ortam;
    }
};

class EOkulSiteTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        EOkulSiteOrtami& o = EOkulSiteOrtami::al();
        ASSERT_TRUE(o.guven.isEmpty()) << o.guven.toStdString();
        ASSERT_TRUE(o.site->ok()) << o.site->error().toStdString();
        site = o.site.get();
    }

    test::LocalEOkulSite* site = nullptr;
};

}  // namespace nuvri::eokul
