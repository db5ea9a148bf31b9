// Which parameter ID goes where. The table is the five Route functions; class Change is its vocabulary.
#include "VexoAudio7Control.h"
#include "VexoAudio7Settings.h"

namespace
{
// Passed to every set operation here, so that an ID is recorded from the chain's point of view and
// not from that of a module.
constexpr const ModuleDescriptor& ModuleSelf = VEXOAUDIO7_DESCRIPTOR;

// IDs that reach a module although it does not know them.
constexpr uint32_t PARAM_BASS_UNUSED_28 = 28;
// IDs 28 and 29 have case labels that lead to ToBass(). Since the module's answer is dropped, the
// caller gets VALG_STATUS_OK for them; without the labels they would go on to the remaining
// routes.
constexpr uint32_t PARAM_BASS_UNUSED_29 = 29;
// The same holds for 154 and 155, which go to the surround module with the leveler's real
// settings.
constexpr uint32_t PARAM_LEVELER_UNUSED_154 = 154;
constexpr uint32_t PARAM_LEVELER_UNUSED_155 = 155;

// One row of the XEQ table: a per-band setting and the ID it has in each band.
struct XEQBandParam
{
    // Takes the band index ahead of the value, unlike the accessors that go through Access().
    VexoXEQ_BandAccessor* access;
    // The position is the band index handed to the accessor, so the order matters. A row with too
    // few IDs would be padded with zeros, and those would match parameter ID 0.
    uint32_t ids[VEXO_XEQ_BAND_COUNT];
};

// RouteXEQBand() searches this row by row. PARAM_XEQ_2_TYPE, for example, is found in the third
// row at position 2, so VexoXEQ_AccessParam_BandType is called for band 2. The order of the rows
// is free as long as no ID appears twice.
constexpr XEQBandParam XEQ_BAND_PARAMS[] = {
    {VexoXEQ_AccessParam_BandActive, {PARAM_XEQ_0_ACTIVE, PARAM_XEQ_1_ACTIVE, PARAM_XEQ_2_ACTIVE, PARAM_XEQ_3_ACTIVE}},
    {VexoXEQ_AccessParam_BandFrequency,
     {PARAM_XEQ_0_FREQUENCY, PARAM_XEQ_1_FREQUENCY, PARAM_XEQ_2_FREQUENCY, PARAM_XEQ_3_FREQUENCY}},
    {VexoXEQ_AccessParam_BandType, {PARAM_XEQ_0_TYPE, PARAM_XEQ_1_TYPE, PARAM_XEQ_2_TYPE, PARAM_XEQ_3_TYPE}},
    {VexoXEQ_AccessParam_BandSlope, {PARAM_XEQ_0_SLOPE, PARAM_XEQ_1_SLOPE, PARAM_XEQ_2_SLOPE, PARAM_XEQ_3_SLOPE}},
    {VexoXEQ_AccessParam_TiltBandGain,
     {PARAM_XEQ_0_TILT_GAIN, PARAM_XEQ_1_TILT_GAIN, PARAM_XEQ_2_TILT_GAIN, PARAM_XEQ_3_TILT_GAIN}},
    {VexoXEQ_AccessParam_TiltBandQ, {PARAM_XEQ_0_TILT_Q, PARAM_XEQ_1_TILT_Q, PARAM_XEQ_2_TILT_Q, PARAM_XEQ_3_TILT_Q}},
    {VexoXEQ_AccessParam_BandChannelMode,
     {PARAM_XEQ_0_CHANNEL_MODE, PARAM_XEQ_1_CHANNEL_MODE, PARAM_XEQ_2_CHANNEL_MODE, PARAM_XEQ_3_CHANNEL_MODE}},
};

/// One parameter on its way to its owner. What a module answers is not looked at.
class Change
{
public:
    // Binds m_path and m_pSet to parts of *pParams, so pParams must not be null and has to outlive
    // this object. The parameter itself is copied.
    Change(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, uint32_t bUpdate, ParamValue param)
        : m_pParams(pParams), m_pCoefs(pCoefs), m_path(pParams->StereoPathParams), m_pSet(&pParams->coefIDSet),
          m_bUpdate(bUpdate), m_param(param)
    {
    }

    // Delivers the change to the first function that claims its ID. The caller has to reset the ID
    // set beforehand, because the routes only add to it.
    VALG_STATUS Route()
    {
        // The two switches are taken out first because VA7_Set_Active() reports a status of its
        // own, which is returned unchanged instead of being reduced to claimed or not.
        if (m_param.id == PARAM_BYPASS || m_param.id == PARAM_STEREO_PATH_ACTIVE)
            return VA7_Set_Active(m_pParams, m_pCoefs, m_pSet, m_param.id, Truncate(m_param.value));
        // The || stops at the first true, so an ID has one route at most, and an earlier function
        // wins if two could match. VALG_STATUS_NOT_HANDLED needs a false from all five.
        const bool bClaimed = RouteEqualizerBand() || RouteRun() || RouteToModule() || RouteToChain() || RouteXEQBand();
        return bClaimed ? VALG_STATUS_OK : VALG_STATUS_NOT_HANDLED;
    }

private:
    // Each answers whether the ID was one of its own.
    bool RouteEqualizerBand();
    // An answer of false must leave settings and words untouched, since Route() then offers the
    // same change to the next function.
    bool RouteRun();
    bool RouteToModule();
    bool RouteToChain();
    bool RouteXEQBand();

    /// The bracket around a module, which turns the IDs that it adds into the chain's.
    void CallModule(uint32_t nSubmodule, auto function, auto... arguments)
    {
        // Has to be a named object: it stays in force until the function returns, whereas an
        // unnamed temporary would be gone before the module is called.
        const SubmoduleLevel level(&ModuleSelf, m_pSet, nSubmodule);
        // The arguments were taken by value, so whatever the module is to modify must be passed as
        // a pointer. Its result is dropped here.
        function(arguments...);
    }

    // For modules that decode the ID themselves: they receive the whole ParamValue, and the
    // routing only has to know which module it is.
    void Dispatch(uint32_t nSubmodule, auto dispatcher, auto& params)
    {
        CallModule(nSubmodule, dispatcher, &params, m_pSet, &m_param);
    }

    // For modules whose setting is already picked by the choice of accessor, so that only the
    // value travels and not the ID. params is a reference because its address is passed on; a copy
    // would lose the change.
    void Access(uint32_t nSubmodule, auto accessor, auto& params, auto... indices)
    {
        // The indices follow the set in the order given. ToPEQ1(VexoPEQ_AccessBandParam, 2, 1, 0)
        // thus ends in a call with SET_PARAM, the params, the value, the set, and then 2, 1, 0.
        CallModule(nSubmodule, accessor, SET_PARAM, &params, &m_param.value, m_pSet, indices...);
    }

    // The destinations.
    void ToBass()
    {
        // The submodule constant and the params record must belong to the same module: the first
        // decides under which level the IDs are recorded, the second what is changed.
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_VEXOBASS, VexoBassStereo_SetParameter, m_path.VexoBassParams);
    }
    void ToWidener()
    {
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_STEREO, VexoStereo_SetParameter, m_path.VexoStereoParams);
    }
    void ToDialog()
    {
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_DIAG, VexoDialog_SetParameter, m_path.VexoDialogParams);
    }
    void ToTreble()
    {
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TREBLE, VexoTreble_SetParameter, m_path.VexoTrebleParams);
    }
    void ToMultiBand()
    {
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTIBAND, MultiBand_SetParameter, m_path.MultiBandParams);
    }
    void ToShaper()
    {
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_MULTISHAPER, MultiShaper_SetParameter, m_path.MultiShaperParams);
    }
    void ToExciter()
    {
        Dispatch(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_EXCITER_LIGHT, VexoExciterLight_SetParameter,
                 m_path.VexoExciterLightParams);
    }
    // Does not fit Dispatch(), because this module also takes its coefficient record, and takes ID
    // and value as separate arguments.
    void ToSurround()
    {
        CallModule(VEXOAUDIO7_COEF_ID_SUBMOD_VOLUME_SURR, VVSurround_SetParameter, &m_pParams->VVSurroundParams,
                   &m_pCoefs->VVSurround, m_pSet, m_param.id, m_param.value);
    }
    // The gate's params sit in the chain's record and not in the stereo path's, as do those of the
    // surround module.
    void ToNoiseGate(auto accessor)
    {
        Access(VEXOAUDIO7_COEF_ID_SUBMOD_NOISEGATE, accessor, m_pParams->NoiseGateParams);
    }
    void ToCrossover(auto accessor)
    {
        Access(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4, accessor, m_path.Crossover4Params);
    }
    // Only for settings without a band. The per-band accessors expect the band before the value
    // and are called from RouteXEQBand().
    void ToXEQ(auto accessor) { Access(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_XEQ, accessor, m_path.VexoXEQParams); }
    // Whole-equalizer settings pass no index; band settings pass the band, the field, and 0 or 1
    // for the left or right set of bands.
    void ToPEQ1(auto accessor, auto... indices)
    {
        Access(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ1, accessor, m_path.VexoPEQ1Params, indices...);
    }
    void ToPEQ2(auto accessor, auto... indices)
    {
        Access(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_PEQ2, accessor, m_path.VexoPEQ2Params, indices...);
    }
    // The number of indices depends on the accessor: none, a group, a band, or a band and a field.
    void ToFEQ(auto accessor, auto... indices)
    {
        Access(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_FEQ, accessor, m_path.VexoFEQParams, indices...);
    }
    void ToTEQ(auto accessor, auto... indices)
    {
        Access(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_TEQ, accessor, m_path.VexoTEQParams, indices...);
    }

    // std::type_identity_t keeps the value out of type deduction, so Word comes from the
    // destination alone and the value is converted to it. Otherwise a value of another type would
    // not compile.
    template <class Word>
    void ToOwnWord(Word& word, std::type_identity_t<Word> value, CoefID coefID)
    {
        word = value;
        // Added without a SubmoduleLevel, because the ID is already one of the chain's.
        CoefIDSet_AddLocalCoefID(&ModuleSelf, m_pSet, coefID);
    }

    // Stores one of the four settings behind the output gains. The field has to be written before
    // the update, which computes both channels again from all four.
    template <class Field>
    void ToOutputGains(Field& field, std::type_identity_t<Field> value)
    {
        field = value;
        VA_UpdateOutputGainCoefs(m_pParams, m_pCoefs, m_pSet);
    }

    // What follows from a change.
    void UpdateEnable() { VA_StereoPath_UpdateActive(&m_path, &m_pCoefs->StereoPath, m_pSet); }
    // Hands on m_bUpdate, which decides whether the crossover's words are computed at once.
    void UpdateUpperPoints() { VA_StereoPath_UpdateCrossover(&m_path, &m_pCoefs->StereoPath, m_bUpdate, m_pSet); }
    // Reads the cutoff of channel 0 back from the bass module, so it must run after ToBass();
    // before it, the crossover would get the previous frequency.
    void UpdateLeftSubPoint()
    {
        SetCrossover(Crossover4_SetSubLow_Freq, VexoBassStereo_GetCutoffFreq(&m_path.VexoBassParams, 0));
    }
    // The counterpart for channel 1, with the same need to run after ToBass().
    void UpdateRightSubPoint()
    {
        SetCrossover(Crossover4_SetSubLow_FreqRight, VexoBassStereo_GetCutoffFreq(&m_path.VexoBassParams, 1));
    }
    // The crossover's setters take the set before the value and no SET_PARAM, which is why this
    // does not use Access().
    void SetCrossover(auto setter, auto value)
    {
        CallModule(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_CROSSOVER4, setter, &m_path.Crossover4Params, m_pSet, value);
    }

    VexoAudio7_Params_t* m_pParams;
    VexoAudio7_FixedCoefs_t* m_pCoefs;
    // An alias into *m_pParams, not a copy.
    VexoAudio7_StereoPathParams_t& m_path;
    // Points to the set inside *m_pParams, which VA_SetParameter() empties before routing and
    // reads afterwards.
    CoefIDSet* m_pSet;
    // Only UpdateUpperPoints() looks at it; the full update is up to VA_SetParameter().
    uint32_t m_bUpdate;
    // An own copy, not const, because modules are given its address or that of its value.
    ParamValue m_param;
};

// Handles the IDs that encode both a band and a field. Five base IDs are tried in turn, and the
// one that fits decides the equalizer.
bool Change::RouteEqualizerBand()
{
    // Filled in by the decoder and read only in the branch whose test succeeded.
    uint32_t nBand = 0;
    uint32_t nField = 0;
    const auto isBandOf = [&](int32_t nBase) {
        return VexoEQBand_DecodeParamID(m_param.id, nBase, VEXO_EQ_BAND_COUNT, &nBand, &nField);
    };
    if (isBandOf(PARAM_PEQ1_BANDS))
        ToPEQ1(VexoPEQ_AccessBandParam, nBand, nField, 0);
    else if (isBandOf(PARAM_PEQ1_RIGHT_BANDS))
        ToPEQ1(VexoPEQ_AccessBandParam, nBand, nField, 1);
    else if (isBandOf(PARAM_PEQ2_BANDS))
        ToPEQ2(VexoPEQ_AccessBandParam, nBand, nField, 0);
    else if (isBandOf(PARAM_FEQ_BANDS))
        ToFEQ(VexoFEQ_AccessBandParam, nBand, nField);
    else if (isBandOf(PARAM_TEQ_BANDS))
        ToTEQ(VexoTEQ_AccessBandParam, nBand, nField);
    else
        return false;
    return true;
}

// Handles IDs that lie in consecutive runs, for which one range test replaces a case label per
// band.
bool Change::RouteRun()
{
    // The result is tested for being there and dereferenced for the index, so the first ID of a
    // run, with index 0, still counts as a hit.
    const auto indexIn = [this](uint32_t firstID, uint32_t nCount) { return IndexInRun(m_param.id, firstID, nCount); };
    // The count is bands times stride, which covers all fields of all bands in one test. The index
    // is not needed, as MultiBand_SetParameter() gets the ID itself.
    if (indexIn(PARAM_MULTIBAND_BANDS, MULTIBAND_LOWER_BAND_COUNT * PARAM_MULTIBAND_BAND_STRIDE) ||
        indexIn(PARAM_MULTIBAND_UPPER_BANDS, MULTIBAND_UPPER_BAND_COUNT * PARAM_MULTIBAND_BAND_STRIDE) ||
        indexIn(PARAM_MULTIBAND_MONITOR_ACTIVE, MULTIBAND_MAX_BANDS))
        ToMultiBand();
    else if (indexIn(PARAM_TRANSIENT_BAND_ACTIVE, ZARVO_BAND_COUNT) ||
             indexIn(PARAM_TRANSIENT_BAND_SENSITIVITY, ZARVO_BAND_COUNT) ||
             indexIn(PARAM_TRANSIENT_BAND_RANGE, ZARVO_BAND_COUNT) ||
             indexIn(PARAM_TRANSIENT_BAND_CHANNEL_MODE, ZARVO_BAND_COUNT))
        ToShaper();
    else if (const auto nGroup = indexIn(PARAM_FEQ_GROUP_ACTIVE, VEXO_FEQ_GROUP_COUNT))
        ToFEQ(VexoFEQ_AccessParam_GroupActive, *nGroup);
    else if (const auto nBand = indexIn(PARAM_FEQ_BAND_CHANNEL_MODE, VEXO_EQ_BAND_COUNT))
        ToFEQ(VexoFEQ_AccessParam_BandChannelMode, *nBand);
    else
        return false;
    return true;
}

// Handles the single IDs that belong to a module, together with what the chain must adjust
// afterwards. Adjustments read back from the module, so delivery comes first. A duplicate label
// does not compile, so no ID can get two destinations in this switch.
bool Change::RouteToModule()
{
    switch (m_param.id)
    {
    case PARAM_NOISE_GATE_THRESHOLD: ToNoiseGate(NoiseGate_AccessParam_Threshold); break;

    // Surround, volume, leveler, compressor and noise rider share one module and one params
    // record; VVSurround_SetParameter() receives the ID to tell them apart.
    case PARAM_SURROUND_MODE:
    case PARAM_SURROUND_FLAG:
    case PARAM_SURROUND_FRONT_WEIGHT:
    case PARAM_VOLUME_ACTIVE:
    case PARAM_VOLUME_GAIN:
    case PARAM_VOLUME_DYNAMIC_RANGE:
    case PARAM_VOLUME_LOW_LEVEL_GAIN:
    case PARAM_VOLUME_GATE_LEVEL:
    case PARAM_VOLUME_KNEE:
    case PARAM_VOLUME_CEILING:
    case PARAM_VOLUME_SMOOTHING_ENABLE:
    case PARAM_VOLUME_SMOOTHING_TC:
    case PARAM_LEVELER_ACTIVE:
    case PARAM_LEVELER_UNUSED_154:
    case PARAM_LEVELER_UNUSED_155:
    case PARAM_LEVELER_CURVE:
    case PARAM_LEVELER_ATTACK:
    case PARAM_LEVELER_RELEASE:
    case PARAM_LEVELER_Q:
    case PARAM_LEVELER_MAKEUP:
    case PARAM_LEVELER_THRESHOLD:
    case PARAM_COMPRESSOR_ACTIVE:
    case PARAM_COMPRESSOR_RATIO:
    case PARAM_COMPRESSOR_THRESHOLD:
    case PARAM_COMPRESSOR_ATTACK:
    case PARAM_COMPRESSOR_RELEASE:
    case PARAM_COMPRESSOR_MAKEUP:
    case PARAM_COMPRESSOR_HARD_KNEE:
    case PARAM_NOISE_RIDER_ENABLE:
    case PARAM_NOISE_RIDER_MODE:
    case PARAM_NOISE_RIDER_COMPRESSOR_BOOST:
    case PARAM_NOISE_RIDER_LEVELER_BOOST:
    case PARAM_NOISE_RIDER_BOOST_TIME:
    case PARAM_NOISE_RIDER_UNBOOST_TIME: ToSurround(); break;

    // Only the smoothing is set directly. The crossover's frequencies follow from the bass, the
    // widener and PARAM_MODE.
    case PARAM_CROSSOVER_SMOOTHING_ENABLE: ToCrossover(Crossover4_AccessParam_SmoothActive); break;
    case PARAM_CROSSOVER_SMOOTHING_TC: ToCrossover(Crossover4_AccessParam_SmoothTc); break;

    // The switch feeds into the path's enable and both sub points, so all three are derived again
    // once the module has the new state.
    case PARAM_BASS_ACTIVE:
        ToBass();
        UpdateEnable();
        UpdateLeftSubPoint();
        UpdateRightSubPoint();
        break;
    case PARAM_BASS_FREQUENCY:
        ToBass();
        UpdateLeftSubPoint();
        break;
    case PARAM_BASS_FREQUENCY_2:
        ToBass();
        UpdateRightSubPoint();
        break;
    case PARAM_BASS_MODE:
        // The right sub point depends on the mode too, but stays until its frequency or the switch is set.
        ToBass();
        // Asked of the module after delivery, so the split follows the mode just set.
        SetCrossover(Crossover4_SetSplitSubActive, VexoBassStereo_IsDualBandMode(&m_path.VexoBassParams));
        break;
    case PARAM_BASS_INTENSITY:
    case PARAM_BASS_INTENSITY_2:
    case PARAM_BASS_AMOUNT:
    case PARAM_BASS_AMOUNT_2:
    case PARAM_BASS_UNUSED_28:
    case PARAM_BASS_UNUSED_29:
    case PARAM_BASS_ORIGINAL_BASS:
    case PARAM_BASS_PRECOMPRESSOR:
    case PARAM_BASS_FREQUENCY_RATIO:
    case PARAM_BASS_INTENSITY_RATIO:
    case PARAM_BASS_LP_RATIO_BAND_0:
    case PARAM_BASS_LP_RATIO_BAND_1:
    case PARAM_BASS_HP_RATIO:
    case PARAM_BASS_LITE:
    case PARAM_BASS_STEREO:
    case PARAM_BASS_SMOOTHING_ENABLE:
    case PARAM_BASS_SMOOTHING_TC: ToBass(); break;

    // Changes the enable only; the upper points depend on the three settings below and on
    // PARAM_MODE.
    case PARAM_WIDENER_ACTIVE:
        ToWidener();
        UpdateEnable();
        break;
    // The upper crossover points are taken from the widener while nMode is 0. In another mode the
    // update sets the defaults again, and these values take effect there only when the mode
    // returns to 0.
    case PARAM_WIDENER_EFFECT:
    case PARAM_WIDENER_SPAN:
    case PARAM_WIDENER_TOLERANCE:
        ToWidener();
        UpdateUpperPoints();
        break;
    case PARAM_WIDENER_SMOOTHING_ENABLE:
    case PARAM_WIDENER_SMOOTHING_TC: ToWidener(); break;

    case PARAM_DIALOG_ACTIVE:
        ToDialog();
        UpdateEnable();
        break;
    case PARAM_DIALOG_CENTER_PAN:
    case PARAM_DIALOG_CENTER_GAIN:
    case PARAM_DIALOG_SIDE_GAIN:
    case PARAM_DIALOG_SMOOTHING_ENABLE:
    case PARAM_DIALOG_SMOOTHING_TC: ToDialog(); break;

    // No UpdateEnable() for this switch, because the enable depends on bass, widener and dialog
    // alone.
    case PARAM_TREBLE_ACTIVE:
    case PARAM_TREBLE_INTENSITY:
    case PARAM_TREBLE_FREQUENCY:
    case PARAM_TREBLE_MAKEUP_LEFT:
    case PARAM_TREBLE_MAKEUP_RIGHT:
    case PARAM_TREBLE_OUT_GAIN_LEFT:
    case PARAM_TREBLE_OUT_GAIN_RIGHT:
    case PARAM_TREBLE_SMOOTHING_ENABLE:
    case PARAM_TREBLE_SMOOTHING_TC: ToTreble(); break;

    case PARAM_PEQ1_ACTIVE: ToPEQ1(VexoPEQ_AccessParam_Active); break;
    case PARAM_PEQ1_DISCRETE_MODE: ToPEQ1(VexoPEQ_AccessParam_DiscreteMode); break;
    case PARAM_PEQ1_SMOOTHING_ENABLE: ToPEQ1(VexoPEQ_AccessParam_SmoothingEnable); break;
    case PARAM_PEQ2_ACTIVE: ToPEQ2(VexoPEQ_AccessParam_Active); break;
    case PARAM_PEQ2_SMOOTHING_ENABLE: ToPEQ2(VexoPEQ_AccessParam_SmoothingEnable); break;
    // One time constant serves both equalizers. Each call opens its own submodule level, so the
    // IDs are recorded for each of them.
    case PARAM_PEQ_SMOOTHING_TC:
        ToPEQ1(VexoPEQ_AccessParam_SmoothingTC);
        ToPEQ2(VexoPEQ_AccessParam_SmoothingTC);
        break;

    case PARAM_XEQ_ACTIVE: ToXEQ(VexoXEQ_AccessParam_Active); break;
    case PARAM_XEQ_SMOOTHING_ENABLE: ToXEQ(VexoXEQ_AccessParam_SmoothingEnable); break;
    case PARAM_XEQ_SMOOTHING_TC: ToXEQ(VexoXEQ_AccessParam_SmoothingTC); break;

    case PARAM_TEQ_ACTIVE: ToTEQ(VexoTEQ_AccessParam_Active); break;
    case PARAM_TEQ_TRANSITION_TIME: ToTEQ(VexoTEQ_AccessParam_TransitionTime); break;
    case PARAM_TEQ_SWITCH_A_B: ToTEQ(VexoTEQ_AccessParam_SwitchAB); break;

    case PARAM_MULTIBAND_ACTIVE:
    case PARAM_MULTIBAND_SMOOTHING_ENABLE:
    case PARAM_MULTIBAND_SMOOTHING_TC:
    case PARAM_MULTIBAND_MONITOR_SEPARATION:
    case PARAM_MULTIBAND_MONITOR_THRESHOLD:
    case PARAM_MULTIBAND_MONITOR_FREQ_FACTOR:
    case PARAM_MULTIBAND_FEEDBACK_ENABLE:
    case PARAM_MULTIBAND_FEEDBACK_TC: ToMultiBand(); break;

    // Shaper and transient settings are two groups of IDs for the same module; the per-band
    // transient ones were caught by RouteRun().
    case PARAM_SHAPER_ACTIVE:
    case PARAM_SHAPER_SMOOTHING_ENABLE:
    case PARAM_SHAPER_SMOOTHING_TC:
    case PARAM_SHAPER_CUTOFF_LOW:
    case PARAM_SHAPER_CUTOFF_MID:
    case PARAM_SHAPER_CUTOFF_HIGH:
    case PARAM_TRANSIENT_ACTIVE:
    case PARAM_TRANSIENT_EXPANDER_MODE:
    case PARAM_TRANSIENT_DURATION:
    case PARAM_TRANSIENT_RELEASE:
    case PARAM_TRANSIENT_ATTACK: ToShaper(); break;

    case PARAM_EXCITER_ACTIVE:
    case PARAM_EXCITER_DRY_GAIN:
    case PARAM_EXCITER_WET_GAIN:
    case PARAM_EXCITER_PRESET:
    case PARAM_EXCITER_SMOOTHING_ENABLE:
    case PARAM_EXCITER_SMOOTHING_TC: ToExciter(); break;

    // Not a module's single ID, so Route() goes on to the chain's own settings and the XEQ bands.
    default: return false;
    }
    return true;
}

// Handles the settings of the chain itself. Their words are written here at once instead of being
// computed by a module.
bool Change::RouteToChain()
{
    const float value = m_param.value;
    // For the settings that are whole numbers; gains, times and flags use the untruncated value.
    const int32_t nValue = Truncate(value);
    VexoAudio7_FixedCoefs_t& words = *m_pCoefs;
    switch (m_param.id)
    {
    // The mode is kept twice, as a setting and as a word. The setting must be stored before
    // UpdateUpperPoints(), which reads it to choose between the defaults and the widener's values.
    case PARAM_MODE:
        m_path.nMode = nValue;
        ToOwnWord(words.StereoPath.nMode, nValue, VEXOAUDIO7_COEF_ID_MODE);
        UpdateUpperPoints();
        break;

    case PARAM_BALANCE: ToOutputGains(m_pParams->fBalance, value); break;
    case PARAM_OUTPUT_GAIN: ToOutputGains(m_pParams->fGainDb, value); break;
    case PARAM_INVERT_LEFT: ToOutputGains(m_pParams->bInvertA, nValue); break;
    case PARAM_INVERT_RIGHT: ToOutputGains(m_pParams->bInvertB, nValue); break;

    // From here down only the word is written; the params record gets no copy of the value.
    case PARAM_GAIN: ToOwnWord(words.Gain, VA_GainWord(value), VEXOAUDIO7_COEF_ID_GAIN); break;
    case PARAM_SMOOTHING_ENABLE: ToOwnWord(words.SmoothingEnable, nValue, VEXOAUDIO7_COEF_ID_SMOOTHING); break;
    case PARAM_SMOOTHING_TC: // not limited, unlike the modules' own
        // The value counts sixteenths: 160 passes 10.0 to OnePoleWord(). The internal sample rate
        // has to be in the words already. The ID is the same as that of the smoothing switch, so
        // either change marks both.
        ToOwnWord(words.SmoothingCoef, OnePoleWord(value / 16.0, words.nSampleRateInternal),
                  VEXOAUDIO7_COEF_ID_SMOOTHING);
        break;

    case PARAM_PROCESSOR_WORD_2: ToOwnWord(words.nParameter2, nValue, VEXOAUDIO7_COEF_ID_PARAMETER_2); break;
    case PARAM_PROCESSOR_WORD_312: ToOwnWord(words.nParameter312, nValue, VEXOAUDIO7_COEF_ID_PARAMETER_312); break;
    case PARAM_PROCESSOR_WORD_336: ToOwnWord(words.nParameter336, nValue, VEXOAUDIO7_COEF_ID_PARAMETER_336); break;
    case PARAM_PROCESSOR_FLAG_307:
        ToOwnWord(words.StereoPath.bParameter307, IsNonzero(value), VEXOAUDIO7_COEF_ID_PARAMETER_307);
        break;
    case PARAM_PROCESSOR_FLAG_2989:
        ToOwnWord(words.bParameter2989, IsNonzero(value), VEXOAUDIO7_COEF_ID_PARAMETER_2989);
        break;

    default: return false;
    }
    return true;
}

// Comes last, and compares the ID with each entry of the table until one matches.
bool Change::RouteXEQBand()
{
    for (const XEQBandParam& param : XEQ_BAND_PARAMS)
        for (uint32_t nBand = 0; nBand < VEXO_XEQ_BAND_COUNT; ++nBand)
            if (param.ids[nBand] == m_param.id)
            {
                // Uses CallModule() directly, since Access() would put the band behind the set
                // instead of before the value.
                CallModule(VEXOAUDIO7_COEF_ID_SUBMOD_STEREO_XEQ, param.access, SET_PARAM, &m_path.VexoXEQParams, nBand,
                           &m_param.value, m_pSet);
                return true;
            }
    return false;
}
} // namespace

// Applies one parameter: empties the ID set, routes the change, reports the IDs to the caller,
// queues them in coefIDList and, if bUpdate is set, runs the update. The result is the status of
// the routing.
VALG_STATUS VA_SetParameter(VexoAudio7_Params_t* pParams, VexoAudio7_FixedCoefs_t* pCoefs, uint32_t bUpdate,
                            const ParamValue* pParam, CoefID* pCoefIDArray, uint32_t* pNumCoefIDs)
{
    const auto [id, value] = *pParam;
    CoefIDSet* coefIDSet = &pParams->coefIDSet;
    // Must precede the routing, or IDs left from an earlier parameter would be reported as results
    // of this one.
    CoefIDSet_Reset(&ModuleSelf, coefIDSet);
    const VALG_STATUS routed = Change(pParams, pCoefs, bUpdate, *pParam).Route();
    // No route has changed anything for an unknown ID, so the caller's array and count stay
    // unwritten and the pending list keeps its content.
    if (routed == VALG_STATUS_NOT_HANDLED)
        return routed;

    CE_CHECK_STATUS(CoefIDSet_FillCoefIDArray(&ModuleSelf, coefIDSet, pCoefIDArray, pNumCoefIDs));
    // The count is optional, so it is tested before the log reads it.
    if (pNumCoefIDs)
        CE_Log(CE_LOG_INFO, VA7_LOG_TAG, pCoefs, "SetParameter() id %5d value %10f nCoefs %3d", id, value,
               *pNumCoefIDs);
    else
        CE_Log(CE_LOG_INFO, VA7_LOG_TAG, pCoefs, "SetParameter() id %5d value %10f", id, value);

    // Taken before the append so that the log can show the growth of the list: 5 before and 8
    // after are logged as 3.
    const uint32_t nPendingBefore = pParams->coefIDList.count;
    CE_CHECK_STATUS(CoefIDSet_AppendCoefIDList(&ModuleSelf, coefIDSet, &pParams->coefIDList));
    CE_Log(CE_LOG_INFO, VA7_LOG_TAG, pCoefs, "Set Parameter (id: %5d, value: %12f) produced %3d coefs", id, value,
           pParams->coefIDList.count - nPendingBefore);

    // Without bUpdate the IDs stay in the pending list. With it, the update gets the same array
    // and count as the fill above and may report through them.
    if (bUpdate)
        CE_CHECK_STATUS(VA_UpdateCoefs(pParams, pCoefs, pCoefIDArray, pNumCoefIDs));
    return routed;
}
