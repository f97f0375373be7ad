package support;

/** The result object FMOD_System_GetRecordDriverInfo fills, with the field names it looks up. */
public final class RecordDriverInfo {
  public int id = -99;
  public String name;
  public int guid = -99;
  public int systemrate = -99;
  public int speakermode = -99;
  public int speakerchannels = -99;
}
