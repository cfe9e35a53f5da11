VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ComboBox Combo1 
      Height          =   300
      Left            =   720
      TabIndex        =   0
      Text            =   ""
      Top             =   600
      Width           =   1935
   End
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   375
      Left            =   720
      TabIndex        =   1
      Top             =   1560
      Width           =   3015
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Form_Load()
    Combo1.AddItem "北京"
    Combo1.AddItem "天津"
    Combo1.AddItem "上海"
    Combo1.AddItem "重庆"
End Sub

Private Sub Combo1_Click()
    Label1.Caption = "你选择了" & Combo1.Text
End Sub
