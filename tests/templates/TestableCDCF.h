#pragma once

// CDCF with its fields open to the tests, so a wording or an answer can be checked for a chosen
// set of inputs without going through the draw.

#include "templates/tvm/CDCF.h"

namespace marovin::test {

class TestableCDCF : public CDCF {
public:
    using CDCF::CorrectSolution;
    using CDCF::m_AmountClass;
    using CDCF::m_APR;
    using CDCF::m_EAR;
    using CDCF::m_FV;
    using CDCF::m_FVA;
    using CDCF::m_FVADue;
    using CDCF::m_FVADueText;
    using CDCF::m_FVAText;
    using CDCF::m_FVText;
    using CDCF::m_Growth;
    using CDCF::m_GrowthText;
    using CDCF::m_Item;
    using CDCF::m_NameIdx;
    using CDCF::m_Payment;
    using CDCF::m_PaymentText;
    using CDCF::m_PeriodRate;
    using CDCF::m_PeriodsPerYear;
    using CDCF::m_PeriodWord;
    using CDCF::m_PerpPayment;
    using CDCF::m_PerpPaymentText;
    using CDCF::m_PV;
    using CDCF::m_PVA;
    using CDCF::m_PVADue;
    using CDCF::m_PVADueText;
    using CDCF::m_PVAText;
    using CDCF::m_PVPerp;
    using CDCF::m_PVPerpText;
    using CDCF::m_PVText;
    using CDCF::m_Rate;
    using CDCF::m_RateText;
    using CDCF::m_Years;
    using CDCF::m_YearsText;
    using CDCF::m_YearsWords;
    using TemplateBase::m_Answers;
};

} // namespace marovin::test
