#pragma once
/* The work of one pass of the periodic tasks, and the features' start and
 * reset. */
#ifdef __cplusplus
extern "C" {
#endif

void rt_scan_pass(void); /* scan task: status writes, clock link, data log, link errors */
void rt_sampling_pass(void); /* sampling task: alarm values, recipe choice, local values */
void rt_sysreg_pass(void); /* system-register task: registers and transmissions */
void rt_alarm_pass(void); /* alarm task */
/* The delayed write of the current screen to its status address (after a
 * screen change), and whether it is still waiting. */
void rt_request_screen_status_write(void);
int rt_status_screen_write_pending(void);
void rt_counter_pass(void); /* link counter task */
void rt_port_task_entry(int port);
/* Project start: link records, ports and the features' first state. */
void rt_features_start(void);
/* A new start: every feature record cleared, ports closed. */
void rt_features_reset(void);
/* Loading: the hollow steps of the project load (recipes, alarms, data log,
 * link records). */
void rt_features_load(void);
/* The link state of a port: 0 idle, 1 a request in flight, 2 failed. */
int rt_link_state(int port);

#ifdef __cplusplus
}
#endif
