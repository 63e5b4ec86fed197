// The month of the payment payroll's tests: March 2023 of the two schools, computed, stored and
// locked by the workplace payroll (ORTAK OTOMOTİV 20 staff, 10.200,00; KÜÇÜK ATÖLYE 5 staff,
// 1.500,00; BÜYÜK FABRİKA 50 staff, 3.100,00), with the built-in share fractions of the month in
// the working school's table (2/3 for workplaces under 20 staff, 1/3 from 20 on).
#pragma once

#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "tests/payroll/contribution/KatkiAyiOrtami.h"

namespace nuvri::test {

class OdemeOrtami : public KatkiAyiOrtami {
protected:
    void SetUp() override
    {
        KatkiAyiOrtami::SetUp();
        ASSERT_TRUE(ayiHesapla().tamam);
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        ASSERT_TRUE(DonemiKilitle(okullar(), KatkiSecenekleri{}));
        AsgariUcretDevletKatkisiYaz();
        SabitBilgileriYukle();
    }
};

} // namespace nuvri::test
