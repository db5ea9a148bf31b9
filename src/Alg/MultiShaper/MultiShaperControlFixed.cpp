// The multiband shaper's images and states.
#include "MultiShaperCoefIDs.h"
#include "MultiShaperControl.h"

VALG_STATUS MultiShaper_ControlFixed_BinaryImage(uint32_t* pImage, int32_t* pIndex, ImageOp operation,
                                                 CoefID internal_id, MultiShaper_FixedCoefs_t* pCoefs)
{
    // The ID is split in two stages. For example, 153 is 2 * 64 + 25, so Zarvo receives 25, which
    // it splits as 3 * 8 + 1: the threshold of the band with index 2.
    const CoefIDFields id = CoefID_Split(&MULTISHAPER_DESCRIPTOR, internal_id);
    switch (id.submod_id)
    {
    case MULTISHAPER_COEF_ID_SUBMOD_SELF:
        if (id.internal_id != MULTISHAPER_COEF_ID_ALL)
            return VALG_STATUS_ERROR;
        // The argument order is the word order in the image, so reordering it changes what an
        // existing image means.
        return ImageCursor(pImage, pIndex, operation).Move(pCoefs->bActive, pCoefs->ActiveTarget, pCoefs->ActiveTc);
    case MULTISHAPER_COEF_ID_SUBMOD_CROSSOVER4BQ:
        return Crossover4BQ_ControlFixed_BinaryImage(pImage, pIndex, operation, id.internal_id, &pCoefs->Crossover4BQ);
    case MULTISHAPER_COEF_ID_SUBMOD_ZARVO:
        return Zarvo_ControlFixed_BinaryImage(pImage, pIndex, operation, id.internal_id, &pCoefs->Zarvo);
    default: return VALG_STATUS_ERROR;
    }
}

VALG_STATUS MultiShaper_ControlFixed_InitStates(const MultiShaper_FixedCoefs_t* pCoefs, MultiShaper_States_t* pStates)
{
    // Starting at the target leaves no distance to fade when processing begins.
    pStates->CurrentActive = pCoefs->ActiveTarget;
    CE_CHECK_STATUS(Crossover4BQ_ControlFixed_InitStates(&pCoefs->Crossover4BQ, &pStates->Crossover4BQ));
    return CE_REPORT_STATUS(Zarvo_ControlFixed_InitStates(&pCoefs->Zarvo, &pStates->Zarvo));
}
