/*
 * Holds the parameters of a crossover with three split points and turns them into fixed-point
 * coefficients and binary images. Setters only store a value and queue one of two local
 * coefficient IDs, one for all bands and one for smoothing; the coefficients stay as they were
 * until an update function handles that ID. The update functions share one dispatcher, and the
 * image function then moves the same groups of fields by the same IDs. Crossover4_InitControl has
 * to come first, because every design depends on the sample rate it stores.
 */
#include "Crossover4Control.h"

#include "FilterDesign.h"

namespace
{
constexpr ModuleDescriptor ModuleSelf = {.szName = "Crossover4", .nCoefIDs = 2, .coef_id_internal_id_width = 1};

// The values must run from 0 without gaps and match nCoefIDs above, since the loops that list and
// update everything count through them. A new ID also needs a case in Crossover4_UpdateInternal
// and in Crossover4_ControlFixed_BinaryImage.
enum : CoefID
{
    COEF_ID_CROSSOVER4_BANDS,
    COEF_ID_CROSSOVER4_SMOOTHING,
};

// All band setters share this one ID, so changing any of them recomputes all four sections. The
// setter's own location is passed in, so that the status check refers to the setter and not to
// this helper.
VALG_STATUS QueueBands(const CE_Site& setter, CoefIDSet* pSet)
{
    CE_CHECK_STATUS_AT(setter, CoefIDSet_AddLocalCoefID(&ModuleSelf, pSet, COEF_ID_CROSSOVER4_BANDS));
    return VALG_STATUS_OK;
}

void Crossover4_UpdateBands(const Crossover4Params* pParams, Crossover4_FixedCoefs_t* pCoefs)
{
    const auto design = [pParams](double frequency, double q, bool bBilinear) {
        // The conditional picks between two functions, so both must keep the same signature.
        return (bBilinear ? Crossover4_DesignBilinear : APF_Design)(frequency, q, pParams->nSampleRate);
    };
    const APF_ModelCoefs_t subLow = design(pParams->SubLow_Freq, 1.0, false);
    const APF_ModelCoefs_t subLowRight = design(pParams->SubLow_FreqRight, 1.0, false);
    const APF_ModelCoefs_t lowMid = design(pParams->LowMid_Freq, pParams->LowMid_Q, pParams->LowMid_Bilinear);
    const APF_ModelCoefs_t midHigh = design(pParams->MidHigh_Freq, pParams->MidHigh_Q, pParams->MidHigh_Bilinear);

    // c0 rises with the frequency: LowMid never lies below the left sub point, and the right one never above it.
    APF_ConvertFixed(subLow, &pCoefs->Sections.SubLow);
    // The limits act on the finished designs and leave the parameters alone. With the left sub
    // point at 100 Hz and the right one at 120 Hz, the right section gets the 100 Hz design;
    // raising the left point to 130 Hz later brings the right one's 120 Hz back.
    APF_ConvertFixed(subLowRight.c0 > subLow.c0 ? subLow : subLowRight, &pCoefs->Sections.SubLowRight);
    // The whole design is replaced, so a LowMid section below the sub point also loses its own Q
    // and bilinear choice.
    APF_ConvertFixed(subLow.c0 > lowMid.c0 ? subLow : lowMid, &pCoefs->Sections.LowMid);
    APF_ConvertFixed(midHigh, &pCoefs->Sections.MidHigh);
    pCoefs->SplitSubActive = pParams->SplitSubActive;
}

VALG_STATUS Crossover4_UpdateInternal(const Crossover4Params* pParams, Crossover4_FixedCoefs_t* pCoefs, CoefID coefID)
{
    // Without fixed-point arithmetic there is nothing to compute here: the ID is only checked and
    // pCoefs stays untouched.
    if (!IsFixedPoint(pParams->nArithmetics))
        return CheckOwnCoefID(&ModuleSelf, coefID);

    switch (coefID)
    {
    case COEF_ID_CROSSOVER4_BANDS: Crossover4_UpdateBands(pParams, pCoefs); break;
    case COEF_ID_CROSSOVER4_SMOOTHING:
        pCoefs->bSmoothActive = IsNonzero(pParams->SmoothActive);
        pCoefs->SmoothCoef = SmoothingWord(pParams->SmoothTc, pParams->nSampleRate);
        break;
    default: return VALG_STATUS_ERROR;
    }
    return VALG_STATUS_OK;
}
} // namespace

VALG_STATUS Crossover4_AccessParam_SmoothActive(ParamOp op, Crossover4Params* pParams, float* pValue,
                                                CoefIDSet* coefIdSet)
{
    // AccessParam's answer decides whether the smoothing ID is queued; when it is false, the set
    // stays as it was and the call still succeeds.
    if (AccessParam(op, pParams->SmoothActive, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIdSet, COEF_ID_CROSSOVER4_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4_AccessParam_SmoothTc(ParamOp op, Crossover4Params* pParams, float* pValue, CoefIDSet* coefIdSet)
{
    if (AccessParam(op, pParams->SmoothTc, pValue))
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIdSet, COEF_ID_CROSSOVER4_SMOOTHING));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4_SetSubLow_Freq(Crossover4Params* pParams, CoefIDSet* pSet, double frequency)
{
    // Limited on entry, so the stored value, and with it every later design, is already in range.
    pParams->SubLow_Freq = Crossover4_LimitSubLow(frequency);
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetSubLow_FreqRight(Crossover4Params* pParams, CoefIDSet* pSet, double frequency)
{
    pParams->SubLow_FreqRight = Crossover4_LimitSubLow(frequency);
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetSplitSubActive(Crossover4Params* pParams, CoefIDSet* pSet, uint32_t bActive)
{
    // Stored as passed, not reduced to 0 or 1, and copied in that form to the coefficients and the
    // image.
    pParams->SplitSubActive = bActive;
    return QueueBands(CE_HERE, pSet);
}

// Goes through the setters, so the defaults pass the same limits as a host's values, and stops at
// the first setter that fails.
VALG_STATUS Crossover4_SetSubLow_Default(Crossover4Params* pParams, CoefIDSet* pSet)
{
    CE_CHECK_STATUS(Crossover4_SetSubLow_Freq(pParams, pSet, CROSSOVER4_DEFAULT_SUBLOW_FREQ));
    CE_CHECK_STATUS(Crossover4_SetSubLow_FreqRight(pParams, pSet, CROSSOVER4_DEFAULT_SUBLOW_FREQ));
    return CE_REPORT_STATUS(Crossover4_SetSplitSubActive(pParams, pSet, 0));
}

VALG_STATUS Crossover4_SetLowMid_Freq(Crossover4Params* pParams, CoefIDSet* pSet, double frequency)
{
    pParams->LowMid_Freq = Crossover4_LimitLowMid(frequency);
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetLowMid_Bilinear(Crossover4Params* pParams, CoefIDSet* pSet, int32_t bBilinear)
{
    pParams->LowMid_Bilinear = bBilinear != 0;
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetLowMid_Q(Crossover4Params* pParams, CoefIDSet* pSet, double q)
{
    // Unlike the frequencies, q is not limited here and reaches the design as given.
    pParams->LowMid_Q = q;
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetLowMid_Default(Crossover4Params* pParams, CoefIDSet* pSet)
{
    CE_CHECK_STATUS(Crossover4_SetLowMid_Freq(pParams, pSet, CROSSOVER4_DEFAULT_LOWMID_FREQ));
    CE_CHECK_STATUS(Crossover4_SetLowMid_Bilinear(pParams, pSet, CROSSOVER4_DEFAULT_LOWMID_BILINEAR));
    return CE_REPORT_STATUS(Crossover4_SetLowMid_Q(pParams, pSet, CROSSOVER4_DEFAULT_LOWMID_Q));
}

VALG_STATUS Crossover4_SetMidHigh_Freq(Crossover4Params* pParams, CoefIDSet* pSet, double frequency)
{
    pParams->MidHigh_Freq = Crossover4_LimitMidHigh(frequency);
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetMidHigh_Bilinear(Crossover4Params* pParams, CoefIDSet* pSet, int32_t bBilinear)
{
    pParams->MidHigh_Bilinear = bBilinear != 0;
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetMidHigh_Q(Crossover4Params* pParams, CoefIDSet* pSet, double q)
{
    pParams->MidHigh_Q = q;
    return QueueBands(CE_HERE, pSet);
}

VALG_STATUS Crossover4_SetMidHigh_Default(Crossover4Params* pParams, CoefIDSet* pSet)
{
    CE_CHECK_STATUS(Crossover4_SetMidHigh_Freq(pParams, pSet, CROSSOVER4_DEFAULT_MIDHIGH_FREQ));
    CE_CHECK_STATUS(Crossover4_SetMidHigh_Bilinear(pParams, pSet, CROSSOVER4_DEFAULT_MIDHIGH_BILINEAR));
    return CE_REPORT_STATUS(Crossover4_SetMidHigh_Q(pParams, pSet, CROSSOVER4_DEFAULT_MIDHIGH_Q));
}

APF_ModelCoefs_t Crossover4_DesignBilinear(double frequency, double q, double sampleRate)
{
    return APF_DesignBilinear(DesignAngle(frequency, sampleRate), q);
}

VALG_STATUS Crossover4_InitControl(Crossover4Params* pParams, uint32_t nArithmetics, uint32_t nSampleRate)
{
    *pParams = {.nArithmetics = nArithmetics, .nSampleRate = nSampleRate};
    // The defaults must follow the assignment above, which resets every field. The null set means
    // that nothing is queued, so the coefficients have to be filled by Crossover4_UpdateAllCoefs
    // afterwards.
    Crossover4_SetSubLow_Default(pParams, nullptr);
    Crossover4_SetLowMid_Default(pParams, nullptr);
    Crossover4_SetMidHigh_Default(pParams, nullptr);
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4_ListAllCoefIDs(CoefIDSet* coefIDSet)
{
    for (CoefID nID = 0; nID < ModuleSelf.nCoefIDs; ++nID)
        CE_CHECK_STATUS(CoefIDSet_AddLocalCoefID(&ModuleSelf, coefIDSet, nID));
    return VALG_STATUS_OK;
}

// Computes both groups whatever is queued, and stops at the first failure, which leaves the later
// group unchanged.
VALG_STATUS Crossover4_UpdateAllCoefs(const Crossover4Params* pParams, Crossover4_FixedCoefs_t* pCoefs)
{
    for (CoefID nID = 0; nID < ModuleSelf.nCoefIDs; ++nID)
        CE_CHECK_STATUS(Crossover4_UpdateInternal(pParams, pCoefs, nID));
    return VALG_STATUS_OK;
}

VALG_STATUS Crossover4_UpdateCoefs(const Crossover4Params* pParams, Crossover4_FixedCoefs_t* pCoefs, uint32_t alg_mask,
                                   CoefID alg_id, CoefIDList* pCoefIDList)
{
    // Hands over the same dispatcher that Crossover4_UpdateAllCoefs uses, so a pending update and
    // a full one compute a group alike.
    return UpdatePendingRun(Crossover4_UpdateInternal, pParams, pCoefs, alg_mask, alg_id, pCoefIDList,
                            OnFailure::PassID);
}

VALG_STATUS Crossover4_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                CoefID internal_id, Crossover4_FixedCoefs_t* pCoefs)
{
    const ImageCursor image(pImage, pIndex, operation);
    Crossover4_Sections_t& sections = pCoefs->Sections;
    switch (internal_id)
    {
    case COEF_ID_CROSSOVER4_BANDS:
        // The argument order is the layout of the image. It differs from the order in which the
        // sections are designed, and rearranging it would change the words that the image holds.
        return image.Move(sections.LowMid, sections.SubLow, sections.MidHigh, sections.SubLowRight,
                          pCoefs->SplitSubActive);
    case COEF_ID_CROSSOVER4_SMOOTHING: return image.Move(pCoefs->bSmoothActive, pCoefs->SmoothCoef);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS Crossover4_ControlFixed_InitStates(const Crossover4_FixedCoefs_t* pCoefs, Crossover4_States_t* pStates)
{
    // Copies the sections as they stand, so the coefficients must have been updated before the
    // states are initialised.
    pStates->Sections = pCoefs->Sections;
    return VALG_STATUS_OK;
}
