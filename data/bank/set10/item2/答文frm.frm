VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "字号"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "字号"
      Height          =   855
      Left            =   480
      TabIndex        =   0
      Top             =   960
      Width           =   2895
   End
   Begin VB.VScrollBar VScroll1 
      Height          =   2415
      Left            =   3960
      Max             =   48
      Min             =   8
      TabIndex        =   1
      Top             =   360
      Value           =   12
      Width           =   255
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub VScroll1_Change()
    Label1.FontSize = VScroll1.Value
End Sub
