/* The handler tables through which the lower layers call up: the link hands
 * its requests and replies to the features, the designer link asks the
 * screen and the task set, and the link and the sampling learn of the part
 * types from the part classes. Filled here, at the top, from the layers above
 * each of them. */
#include "rt_actions.h"
#include "rt_data.h"
#include "rt_designerlink.h"
#include "rt_features.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_macro.h"
#include "rt_partclass.h"
#include "rt_statusbox.h"
#include "rt_tasks.h"

static int macro_reads_waiting(int port)
{
    return rt_macro_enabled() && rt_macro_reads_waiting(port);
}

static int macro_reply(int port)
{
    return rt_macro_enabled() && StoreMacroReply(port);
}

static void request_failed(int port)
{
    rt_datalog_read_failed(port);
    rt_datagroup_read_failed(port);
}

static void read_refused(int port)
{
    rt_curve_refused(port);
    rt_datagroup_read_refused(port);
}

static const rt_link_handlers_t k_link = {
    .append_read_blocks = rt_data_append_read_blocks,
    .plan_group_reads = PlanDataGroupReads,
    .group_request = rt_datagroup_request,
    .recipe_request = rt_recipe_request,
    .datalog_request = rt_datalog_request,
    .macro_reads_waiting = macro_reads_waiting,
    .macro_read = StartMacroRead,
    .macro_first_cycle_done = rt_macro_first_cycle_done,
    .request_failed = request_failed,
    .read_refused = read_refused,
    .macro_reply = macro_reply,
    .transmission_reply = rt_transmission_reply,
    .datalog_reply = rt_datalog_reply,
    .group_reply = rt_datagroup_reply,
    .recipe_reply = rt_recipe_reply,
    .alarm_reply = rt_alarm_reply,
    .curve_reply = rt_curve_reply,
    .triggers_reply = rt_triggers_reply,
    .value_stored = rt_datagroup_value_stored,
    .read_pass_done = RewriteJogSwitch,
    .port_error = ShowPortErrorBox,
};

static void show_message(const char* title, const char* text)
{
    MessageTitle = title;
    MessageText = text;
    ShowMessageBox();
}

static const rt_designer_link_ui_t k_designer_link = {
    .show_message = show_message,
    .resume_tasks = ResumeTasksAfterTransfer,
};

void rt_register_handlers(void)
{
    rt_set_part_kinds(rt_part_kind_of);
    rt_link_set_handlers(&k_link);
    rt_designer_link_set_ui(&k_designer_link);
}
