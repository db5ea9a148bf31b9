// Every module with its records, behind one interface.
#pragma once

#include "CenterGainControl.h"
#include "Crossover4Control.h"
#include "MultiBandControl.h"
#include "MultiShaperControl.h"
#include "NoiseGateControl.h"
#include "VVSurroundControl.h"
#include "VexoBassStereoControl.h"
#include "VexoDialogControl.h"
#include "VexoExciterLightControl.h"
#include "VexoFEQControl.h"
#include "VexoStereoControl.h"
#include "VexoTEQControl.h"
#include "VexoTrebleControl.h"
#include "VexoXEQControl.h"

#include <gmock/gmock.h>
#include <vector>

using Words = std::vector<uint32_t>;

/// What a module lacks is null, and what it does differently is adapted here.
template <class P, class C>
struct Operations
{
    using Params = P;
    using Coefs = C;

    VALG_STATUS (*start)(P*, C*, uint32_t nArithmetics, uint32_t nSampleRate);
    VALG_STATUS (*image)(uint32_t*, int32_t*, ImageOp, CoefID, C*);
    VALG_STATUS (*list)(CoefIDSet*) = nullptr;
    VALG_STATUS (*update)(const P*, C*, uint32_t, CoefID, CoefIDList*) = nullptr;
    VALG_STATUS (*dispatch)(P*, CoefIDSet*, const ParamValue*) = nullptr;
};

template <auto init, auto updateAll, auto... extras>
constexpr auto START = [](auto* pParams, auto* pCoefs, uint32_t nArithmetics, uint32_t nSampleRate) {
    init(pParams, nArithmetics, nSampleRate, extras...);
    return updateAll(pParams, pCoefs);
};

#define OPERATIONS(module, ...)                                                                                        \
    START<module##_InitControl, module##_UpdateAllCoefs __VA_OPT__(, ) __VA_ARGS__>,                                   \
        module##_ControlFixed_BinaryImage, module##_ListAllCoefIDs, module##_UpdateCoefs

inline constexpr Operations<VexoDialogParams, VexoDialog_FixedCoefs_t> DIALOG = {OPERATIONS(VexoDialog),
                                                                                 VexoDialog_SetParameter};
inline constexpr Operations<Crossover4Params, Crossover4_FixedCoefs_t> CROSSOVER = {OPERATIONS(Crossover4)};
inline constexpr Operations<VexoStereoParams, VexoStereo_FixedCoefs_t> WIDENER = {OPERATIONS(VexoStereo),
                                                                                  VexoStereo_SetParameter};
inline constexpr Operations<VexoBassParams, VexoBassStereo_FixedCoefs_t> BASS = {OPERATIONS(VexoBassStereo),
                                                                                 VexoBassStereo_SetParameter};
inline constexpr Operations<VexoTrebleParams, VexoTreble_FixedCoefs_t> TREBLE = {OPERATIONS(VexoTreble, 0u),
                                                                                 VexoTreble_SetParameter};
inline constexpr Operations<VexoPEQParams, VexoPEQ_FixedCoefs_t> PEQ = {OPERATIONS(VexoPEQ)};
inline constexpr Operations<VexoTEQParams, VexoTEQ_FixedCoefs_t> TEQ = {OPERATIONS(VexoTEQ)};
inline constexpr Operations<VexoXEQParams, VexoXEQ_FixedCoefs_t> XEQ = {OPERATIONS(VexoXEQ)};
inline constexpr Operations<VexoFEQParams, VexoFEQ_FixedCoefs_t> FEQ = {OPERATIONS(VexoFEQ)};
inline constexpr Operations<NoiseGateParams, NoiseGate_FixedCoefs_t> NOISE_GATE = {OPERATIONS(NoiseGate)};
inline constexpr Operations<VexoExciterLightParams, VexoExciterLight_FixedCoefs_t> EXCITER = {
    OPERATIONS(VexoExciterLight), VexoExciterLight_SetParameter};
inline constexpr Operations<MultiShaperParams, MultiShaper_FixedCoefs_t> SHAPER = {OPERATIONS(MultiShaper),
                                                                                   MultiShaper_SetParameter};

inline constexpr Operations<CenterGainParams, CenterGain_FixedCoefs_t> CENTER_DETECTOR = {
    [](auto* p, auto* c, uint32_t nFormat, uint32_t nRate) { return CenterGain_InitControl(p, c, nFormat, nRate, 1); },
    CenterGain_ControlFixed_BinaryImage, nullptr, CenterGain_UpdateCoefs};

inline constexpr Operations<MultiBandParams, MultiBand_FixedCoefs_t> MULTIBAND = {
    [](auto* p, auto* c, uint32_t nFormat, uint32_t nRate) {
        return MultiBand_InitControl(p, c, nFormat, nRate, 8, 1, 4, 0);
    },
    MultiBand_ControlFixed_BinaryImage, [](CoefIDSet* pSet) { return MultiBand_ListAllCoefIDs(pSet, 8); },
    MultiBand_UpdateCoefs, MultiBand_SetParameter};

inline constexpr Operations<VexoVolumeSC6Params, VexoVolumeSC6_FixedCoefs_t> VOLUME = {
    [](auto* p, auto* c, uint32_t nFormat, uint32_t nRate) {
        return VexoVolumeSC6_InitControl(p, c, nFormat, 0, nRate);
    },
    VexoVolumeSC6_ControlFixed_BinaryImage, VexoVolumeSC6_ListAllCoefIDs};

inline constexpr Operations<VVSurroundParams, VVSurround_FixedCoefs_t> SURROUND = {
    [](auto* p, auto* c, uint32_t, uint32_t nRate) { return VVSurround_Coefficients_Init(p, c, nRate, 2); },
    VVSurround_BinaryImage, VVSurround_ListAllCoefIDs};

/// A started module, driven the way the chain drives it.
template <class Params, class Coefs>
struct Module
{
    explicit Module(const Operations<Params, Coefs>& operations, uint32_t nSampleRate = 48000,
                    uint32_t nArithmetics = ArithmeticsFormat_FixedPoint)
        : ops(operations)
    {
        EXPECT_EQ(ops.start(&params, &coefs, nArithmetics, nSampleRate), VALG_STATUS_OK);
    }

    Words Image(CoefID id)
    {
        Words words(256);
        int32_t nIndex = 0;
        EXPECT_EQ(ops.image(words.data(), &nIndex, IMAGE_WRITE, id, &coefs), VALG_STATUS_OK) << id;
        words.resize(nIndex);
        return words;
    }

    /// Recomputes what is in the set, and nothing else; answers those IDs.
    Words Update()
    {
        CoefIDList list{};
        EXPECT_EQ(CoefIDSet_AppendCoefIDList(nullptr, &set, &list), VALG_STATUS_OK);
        CoefIDSet_Reset(nullptr, &set);
        if (ops.update)
        {
            EXPECT_EQ(ops.update(&params, &coefs, ~0x1FFu, 0, &list), VALG_STATUS_OK);
            EXPECT_EQ(list.index, list.count);
        }
        return {list.ids, list.ids + list.count};
    }

    /// Through the dispatcher.
    Words Set(std::initializer_list<ParamValue> settings)
    {
        for (const ParamValue& setting : settings)
            if constexpr (std::is_same_v<Params, VVSurroundParams>)
                EXPECT_EQ(VVSurround_SetParameter(&params, &coefs, &set, setting.id, setting.value), VALG_STATUS_OK);
            else
                EXPECT_EQ(ops.dispatch(&params, &set, &setting), VALG_STATUS_OK) << setting.id;
        return Update();
    }

    Words Set(uint32_t id, float value) { return Set({{id, value}}); }

    /// Through an accessor.
    Words Access(auto accessor, float value, auto... indices)
    {
        EXPECT_EQ(accessor(SET_PARAM, &params, &value, &set, indices...), VALG_STATUS_OK);
        return Update();
    }

    Operations<Params, Coefs> ops;
    Params params{};
    Coefs coefs{};
    CoefIDSet set{};
};
