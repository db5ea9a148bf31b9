/* A stand-in for a host: creates the effect, applies settings and prints what a host would forward.
 *
 *   example_host [--rate HZ] [ID=VALUE ...] */
#include <VexoAudio7.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Valid for true arrays only; on a pointer it would divide the pointer's size instead. */
#define COUNT_OF(array) (sizeof(array) / sizeof((array)[0]))

/* The header words of an image that this host reads, and the header's length. */
enum
{
    IMAGE_RATE = 2,
    IMAGE_ID = 3,
    IMAGE_LENGTH = 4,
    IMAGE_HEADER = 5
};

typedef struct Setting
{
    uint32_t nID;
    double dValue;
} Setting;

/* Holds one fetched module as words, so that images can be indexed directly: 2040 bytes make 510
   words. nBytes is the part that the library filled. */
typedef struct Module
{
    uint32_t words[BRASK_PAYLOAD_MODULE_MAX_SIZE / sizeof(uint32_t)];
    uint32_t nBytes;
} Module;

/* The chain switched on, with a peak of 6 dB at 1 kHz. */
static const Setting DEFAULT_SETTINGS[] = {
    {PARAM_BYPASS, 0},
    {PARAM_PEQ1_ACTIVE, 1},
    {PARAM_EQ_BAND(PARAM_PEQ1_BANDS, 0, EQ_BAND_FREQUENCY), 1000},
    {PARAM_EQ_BAND(PARAM_PEQ1_BANDS, 0, EQ_BAND_GAIN), 6},
    {PARAM_EQ_BAND(PARAM_PEQ1_BANDS, 0, EQ_BAND_ACTIVE), 1},
};

/* Reads a decimal number of 32 bits that is followed by the given character; answers the text after that, or null. */
static const char* ParseNumber(const char* szText, char follower, uint32_t* pnNumber)
{
    char* pEnd;
    const unsigned long long nNumber = strtoull(szText, &pEnd, 10);
    *pnNumber = (uint32_t)nNumber;
    /* The digit test rejects signs and leading spaces, which strtoull would accept. A number too
       large for strtoull comes back as its maximum and fails the range check. The output is
       written even on failure: 4294967296 is refused but leaves 0 there. */
    return isdigit((unsigned char)*szText) && nNumber <= UINT32_MAX && *pEnd == follower ? pEnd + 1 : NULL;
}

static int ParseSetting(const char* szText, Setting* pSetting)
{
    char* pEnd;
    const char* szValue = ParseNumber(szText, '=', &pSetting->nID);
    if (!szValue)
        return 0;
    pSetting->dValue = strtod(szValue, &pEnd);
    /* The first test refuses an empty value such as "12=", the second refuses trailing text such
       as "12=6dB". */
    return pEnd != szValue && *pEnd == '\0';
}

static int FetchModule(BraskHandle hEffect, uint32_t nModule, Module* pModule)
{
    if (BRASK_Coeficients_GetBuffer(hEffect, nModule, pModule->words, sizeof pModule->words, &pModule->nBytes))
        return 1;
    fprintf(stderr, "The library refused to hand out module %u.\n", nModule);
    return 0;
}

/* Steps from image to image by header plus data length, so a length of 10 puts the next image 15
   words on. The old image is looked up at the same offset, which relies on both fetches having the
   same layout. */
static void PrintChangedImages(const Module* pBefore, const Module* pAfter)
{
    const uint32_t* pEnd = pAfter->words + pAfter->nBytes / sizeof(uint32_t);
    for (const uint32_t* pImage = pAfter->words; pImage < pEnd; pImage += IMAGE_HEADER + pImage[IMAGE_LENGTH])
    {
        const uint32_t* pOld = pBefore->words + (pImage - pAfter->words);
        if (memcmp(pImage, pOld, (IMAGE_HEADER + pImage[IMAGE_LENGTH]) * sizeof(uint32_t)) == 0)
            continue;
        printf("  image %04X at %u Hz:", pImage[IMAGE_ID], pImage[IMAGE_RATE]);
        /* Breaks the line before every seventh word, so each row shows six. */
        for (uint32_t i = 0; i < pImage[IMAGE_LENGTH]; ++i)
            printf("%s %08X", i > 0 && i % 6 == 0 ? "\n                         " : "", pImage[IMAGE_HEADER + i]);
        printf("\n");
    }
}

static int ApplyAndPrint(BraskHandle hEffect, const Setting* pSettings, size_t nSettings)
{
    /* Every module is copied before the first setting, because which ones will change is not known
       yet. The printed differences are therefore the net result of all settings together. */
    Module before[BRASK_PAYLOAD_MODULE_COUNT];
    for (uint32_t nModule = 0; nModule < BRASK_PAYLOAD_MODULE_COUNT; ++nModule)
        if (!FetchModule(hEffect, nModule, &before[nModule]))
            return 0;

    uint32_t changedMask = 0;
    for (const Setting* pSetting = pSettings; pSetting < pSettings + nSettings; ++pSetting)
    {
        uint32_t modules[BRASK_PAYLOAD_MODULE_COUNT];
        /* Needs no initial value: it is read only after a successful call, which writes it. */
        uint32_t nModules;
        if (!BRASK_Coeficients_SetParameter(hEffect, pSetting->nID, pSetting->dValue, modules, &nModules))
        {
            fprintf(stderr, "The library refused %u=%g.\n", pSetting->nID, pSetting->dValue);
            return 0;
        }
        /* Collects one bit per module, so a module touched by several settings is fetched and
           printed once. Modules 0 and 3 give a mask of 9. */
        for (uint32_t i = 0; i < nModules; ++i)
            changedMask |= 1u << modules[i];
    }

    if (changedMask == 0)
        printf("no module changed\n");
    for (uint32_t nModule = 0; nModule < BRASK_PAYLOAD_MODULE_COUNT; ++nModule)
    {
        Module after;
        if (!(changedMask & 1u << nModule))
            continue;
        if (!FetchModule(hEffect, nModule, &after))
            return 0;
        printf("module %u, %u bytes\n", nModule, after.nBytes);
        PrintChangedImages(&before[nModule], &after);
    }
    return 1;
}

static int Run(uint32_t nRate, const Setting* pSettings, size_t nSettings)
{
    /* The increment must equal sample size times channels, here 4 * 2 = 8, or the library refuses
       the format. */
    const BraskFormat format = {.m_nType = 1,
                                .m_nChannels = 2,
                                .m_nSampleRate = nRate,
                                .m_nBitsPerSample = 32,
                                .m_nSampleSize = 4,
                                .m_nIncrement = 8};
    /* Must be null, since any other value would be taken for a live handle to initialise again. */
    BraskHandle hEffect = NULL;
    if (!BRASK_Initialize(&hEffect, BraskInit_Full, BRASK_EFFECT_FULL, &format, &format, NULL, 0, 0, NULL, NULL, 0))
    {
        fprintf(stderr, "The library refused to create the effect at %u Hz.\n", nRate);
        return 0;
    }
    const int bOk = ApplyAndPrint(hEffect, pSettings, nSettings);
    /* Runs whether or not the settings were accepted, so a refused setting does not leak the
       effect. */
    BRASK_Uninitialize(hEffect);
    return bOk;
}

int main(int argc, char** argv)
{
    uint32_t nRate = 48000;
    size_t nSettings = 0;
    /* argc counts the program name too, so there is room even if every argument is a setting. */
    Setting* pSettings = malloc((size_t)argc * sizeof *pSettings);
    int bOk = pSettings != NULL;
    for (int i = 1; bOk && i < argc; ++i)
    {
        /* A final --rate without a number falls through to ParseSetting, which refuses it.
           Otherwise i moves on to the number, so the error message names the text that could not
           be read. */
        if (strcmp(argv[i], "--rate") == 0 && i + 1 < argc)
            bOk = ParseNumber(argv[++i], '\0', &nRate) != NULL;
        else
            bOk = ParseSetting(argv[i], &pSettings[nSettings++]);
        if (!bOk)
            fprintf(stderr, "Cannot read '%s'. The arguments are: [--rate HZ] [ID=VALUE ...]\n", argv[i]);
    }
    /* The effect is created only after all arguments are read, so --rate may stand anywhere. Given
       alone, it still runs the default settings. */
    if (bOk)
        bOk =
            nSettings > 0 ? Run(nRate, pSettings, nSettings) : Run(nRate, DEFAULT_SETTINGS, COUNT_OF(DEFAULT_SETTINGS));
    free(pSettings);
    return bOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
