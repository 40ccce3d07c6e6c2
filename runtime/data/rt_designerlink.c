/* Replies to the designer over the panel's transfer link: version and type
 * records, the upload password check, and the recipe and history uploads.
 * The transfer link sets LinkCommand and takes each reply through
 * DesignerLinkSink. */
#include "rt_designerlink.h"

#include "rt_bytes.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_storage.h"
#include "rt_transferlink.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int32_t LinkCommand;
uint8_t RecipeUploadWanted;
uint8_t LinkReply[32];
int32_t LinkReplyLength;
const uint8_t* LinkReplyData;
rt_link_password_t LinkPassword;
uint8_t LinkHighSpeed;
uint8_t PanelTypeNumber;
uint8_t PanelTypeSent;
rt_link_sink_t DesignerLinkSink;
char UploadProgress[16];
static rt_designer_link_ui_t s_ui;

/* The history image for the upload, apart from the block buffer that the
 * other tasks keep using until the transfer stops them. */
static uint8_t* s_upload;
static uint32_t s_upload_size;
/* Set while the history goes out; still set at the start of a pass when a
 * screen change deleted the task in the middle of it. */
static uint8_t s_streaming;

/* Hands one reply to the transfer link; waits while it asks to. -1 when the
 * link has nobody to take it. */
static int hand_over(const uint8_t* bytes, int length)
{
    LinkReplyData = bytes;
    LinkReplyLength = length;
    if (!DesignerLinkSink)
        return 0; /* stays ready for the link to take */
    int r;
    while ((r = DesignerLinkSink(bytes, length)) == RT_LINK_WAIT)
        rtk_delay(1000);
    LinkReplyData = NULL;
    LinkReplyLength = 0;
    return r == RT_LINK_TAKEN ? 0 : -1;
}

static int reply_text(const char* text, int length)
{
    memset(LinkReply, 0, sizeof LinkReply);
    memcpy(LinkReply, text, strlen(text));
    return hand_over(LinkReply, length);
}

void SendPasswordToPC(void)
{
    DebugPrint("SendPasswordToPC\r\n");
    reply_text("ZUDPLEASEPASSWORD", 32);
}

void SendNoPasswordToPC(void)
{
    DebugPrint("SendNoPasswordToPC\r\n");
    reply_text("ZUDNOPASSWORDKiss", 32);
}

void SendHMIVersionToPC(void)
{
    static const uint8_t v[24] = { 0, 0, 0, 0x72, 1, 2, 3, 4, '2', '0', '1', '5', '0', '7', '1',
        '3', 0, 0, 0, 0x41, 0, 0, 0, 0 };
    if (LinkHighSpeed)
        DebugPrint("SendHMIVersionToPC set to 921600\n");
    memset(LinkReply, 0, sizeof LinkReply);
    memcpy(LinkReply, v, sizeof v);
    hand_over(LinkReply, 24);
}

void SendVersionText(void)
{
    static uint8_t text[24];
    memset(text, 0, sizeof text);
    memcpy(text, "Version:113-2019.06.11", 22);
    hand_over(text, 24);
}

void SendHMITypeToPC(void)
{
    static const uint8_t tail[23] = { 1, 3, 0, 1, 2, 3, 4, '2', '0', '1', '5', '0', '7', '1', '3',
        0, 0, 0, 0x41, 0, 0, 0, 0 };
    memset(LinkReply, 0, sizeof LinkReply);
    LinkReply[0] = PanelTypeNumber;
    memcpy(LinkReply + 1, tail, sizeof tail);
    DebugPrint("SendHMITypeToPC %d\r\n", PanelTypeNumber);
    PanelTypeSent = 1;
    hand_over(LinkReply, 24);
}

void SendRecipeData(void)
{
    if (RecipeRecord[0] != 1) {
        reply_text("NORECIPEYDATA", 13);
        return;
    }
    memset(LinkReply, 0, sizeof LinkReply);
    const uint8_t head[8] = { 0, 3, 0x70, 8, PortSettings1[10], PortSettings1[11],
        PortSettings2[10], PortSettings2[11] };
    memcpy(LinkReply, head, sizeof head);
    if (hand_over(LinkReply, 8) != 0)
        return;
    /* 7041 blocks of 32 bytes: the last one runs 24 bytes past the record and
     * carries zeros there */
    static uint8_t block[32];
    for (uint32_t off = 0; off < 7041u * 32u; off += 32) {
        memset(block, 0, sizeof block);
        if (off < RT_RECIPE_SIZE)
            memcpy(
                block, RecipeRecord + off, RT_RECIPE_SIZE - off < 32 ? RT_RECIPE_SIZE - off : 32);
        if (hand_over(block, 32) != 0)
            return; /* the designer went away: no finish */
    }
    if (reply_text("RECIPEDATAFINISH1234", 20) != 0)
        return;
    if (s_ui.show_message)
        s_ui.show_message("Upload Data", "UpLoading Finish!!!");
    rtk_delay(1000);
}

void SendHistoryData(void)
{
    const uint8_t* c = DataLogDefinition;
    uint32_t held = rt_datalog_held();
    int rs = rt_datalog_record_size();
    if (c[6] != 1 || held == 0 || !BlockBuffer) {
        reply_text("NOHISTORYDATA", 13);
        return;
    }
    uint32_t n = (uint32_t)rs * held;
    uint32_t end = (n + 2048 + 31) / 32 * 32;
    if (end + 20 > RT_BLOCK_BUFFER_SIZE) {
        reply_text("NOHISTORYDATA", 13);
        return;
    }
    free(s_upload);
    s_upload = DesignerLinkSink ? malloc(end + 32) : NULL;
    s_upload_size = s_upload ? end + 32 : 0;
    rtk_sched_lock(); /* a full image of the log would overwrite the buffer */
    memset(BlockBuffer, 0, end + 32);
    ReadProjectBlock(958, BlockBuffer, 2000);
    for (uint32_t i = 0; i < held; ++i)
        memcpy(BlockBuffer + 2048 + (size_t)i * (size_t)rs, rt_datalog_record(i), (size_t)rs);
    memcpy(BlockBuffer + end, "HISTORYDATAFINISH123", 20);
    if (s_upload)
        memcpy(s_upload, BlockBuffer, end + 32);
    rtk_sched_unlock();
    uint32_t total = 32 * ((n + 2048) / 32) + 192;
    uint8_t port = c[68];
    memset(LinkReply, 0, sizeof LinkReply);
    for (int i = 0; i < 4; ++i) {
        LinkReply[i] = (uint8_t)(total >> (24 - 8 * i));
        LinkReply[4 + i] = (uint8_t)(held >> (24 - 8 * i));
    }
    LinkReply[8] = c[1];
    LinkReply[9] = port == 1 || port == 2 ? rt_port_settings(port)[10] : 255;
    LinkReply[10] = port == 1 || port == 2 ? rt_port_settings(port)[11] : 255;
    if (hand_over(LinkReply, 32) != 0) {
        free(s_upload);
        s_upload = NULL;
        return;
    }
    LinkReplyData = s_upload ? s_upload : BlockBuffer;
    LinkReplyLength = (int32_t)(end + 32);
    TransferState = 10;
}

/* Sends the history image in blocks of 32 bytes once the transfer task has
 * stopped the others, with its progress for the upload box; then the panel
 * runs on. */
static void end_history_upload(void)
{
    s_streaming = 0;
    free(s_upload);
    s_upload = NULL;
    s_upload_size = 0;
    LinkReplyData = NULL;
    LinkReplyLength = 0;
    TransferState = 0;
    if (s_ui.resume_tasks)
        s_ui.resume_tasks();
}

static void stream_history(void)
{
    s_streaming = 1;
    for (int i = 0; i < 50 && TransferState == 10; ++i)
        rtk_delay(10);
    uint32_t blocks = s_upload_size / 32;
    strcpy(UploadProgress, ":000%");
    for (uint32_t b = 0; b < blocks; ++b) {
        if (hand_over(s_upload + 32 * b, 32) != 0)
            break;
        uint32_t pct = (b + 1) * 100u / blocks;
        if (pct < 100)
            snprintf(UploadProgress, sizeof UploadProgress, ":0%02u%%", (unsigned)pct);
        else
            strcpy(UploadProgress, "100%");
    }
    end_history_upload();
}

void rt_designer_link_pass(void)
{
    if (s_streaming) {
        rt_transfer_link_abort(); /* the designer cannot finish this upload */
        end_history_upload();
    }
    rt_transfer_link_poll();
    switch (LinkCommand) {
    case 1:
        LinkCommand = 0;
        rtk_delay(300);
        SendHistoryData();
        if (s_upload && TransferState == 10)
            stream_history();
        break;
    case 2:
        LinkCommand = 2000;
        if (LinkPassword.set) {
            SendPasswordToPC();
        } else {
            SendNoPasswordToPC();
            LinkCommand = 5;
            rtk_delay(100);
        }
        break;
    case 3:
        LinkCommand = 0;
        SendHMIVersionToPC();
        break;
    case 4:
        LinkCommand = 0;
        SendVersionText();
        break;
    case 6:
        SendNoPasswordToPC();
        LinkCommand = 5;
        break;
    case 7:
        SendPasswordToPC();
        LinkCommand = 2000;
        break;
    case 8:
        LinkCommand = 0;
        rtk_delay(300);
        SendHMITypeToPC();
        break;
    default:
        break;
    }
    if (RecipeUploadWanted == 1) {
        RecipeUploadWanted = 0;
        rtk_delay(300);
        SendRecipeData();
    }
}

void rt_designer_link_reset(void)
{
    LinkCommand = 0;
    RecipeUploadWanted = 0;
    memset(LinkReply, 0, sizeof LinkReply);
    LinkReplyLength = 0;
    LinkReplyData = NULL;
    memset(&LinkPassword, 0, sizeof LinkPassword);
    LinkHighSpeed = 0;
    PanelTypeSent = 0;
    s_streaming = 0;
    free(s_upload);
    s_upload = NULL;
    s_upload_size = 0;
    memset(UploadProgress, 0, sizeof UploadProgress);
}

void rt_designer_link_set_ui(const rt_designer_link_ui_t* ui)
{
    if (ui)
        s_ui = *ui;
    else
        memset(&s_ui, 0, sizeof s_ui);
}
